#pragma once
// The game's sound clips, synthesised once per process and shared, added to a world's audio
// system under the names the game plays them by.

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"

namespace crowdpull::content {

// Every clip of the game, in the order of Sfx.
const std::vector<engine::ClipRef>& GameSounds();

// Adds the clips to `world`'s audio system (nothing when it has none).
void RegisterSounds(engine::World& world);

}  // namespace crowdpull::content
