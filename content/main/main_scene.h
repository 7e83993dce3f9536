#pragma once
// The game scene "Main": the game controller, the level spawner, the player's crowd with its tap
// meter and emojis, the camera rig, the light and fog, and the screens. Every run loads it
// afresh.

#include "engine/core/world.h"

namespace crowdpull::content {

void BuildMainScene(engine::World& w);

}  // namespace crowdpull::content
