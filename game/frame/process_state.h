#pragma once
// What is truly one per process, and the one reset of it. Everything else belongs to a world
// (World::ctx, World::registry, the world's systems) and starts afresh with each new world.
//
// One per process, because the process is one player's launch of one game:
//   - the data dir, the stored settings read from it (PlayerPrefs) and the services that write
//     into it or stand for the device: analytics, the social SDK, the vibrator;
//   - the one seedable random sequence (Random);
//   - the game controller's run counters and saved-value mirrors (GameController::State, Score,
//     Level, …), kept across the scene reload that starts every run;
//   - the live instance of each Singleton manager (a handle: it empties when its object goes);
//   - the project folder of the editor-time tooling (IO::projectPath), a launch option;
//   - the log's listeners, and tables made once and then only read: the layer names, fonts, the
//     baked skinned meshes, the field registry, the component-cast answers;
//   - the engine's memory for objects (the object arena) and the animators' values clock, which
//     only ever rises: a loop that skips rewriting values while it reads the same is right
//     whichever world changed one.
// ResetProcessState puts the first three groups back as a fresh launch finds them; the app calls
// it when it makes its game world (app/game_world.cpp) and the test fixtures around each test.

#include <cstdint>

namespace crowdpull {

// Forgets the stored settings read so far and the services' state, seeds the random sequence with
// `seed` and sets the run counters to their defaults. The data dir stays as it is set.
void ResetProcessState(std::uint32_t seed = 0);

}  // namespace crowdpull
