#pragma once
// The game's sound clips, shared by every world of the process and added to a world's audio
// system under the names the game plays them by. Each is synthesised once, when first needed.

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"

namespace crowdpull::content {

// Every clip of the game, in the order of Sfx.
const std::vector<engine::ClipRef>& GameSounds();

// Adds the clips to `world`'s audio system (nothing when it has none).
void RegisterSounds(engine::World& world);

}  // namespace crowdpull::content
