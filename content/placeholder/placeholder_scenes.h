#pragma once
// A built-in "Startup" that loads "Main" on its first frame, for builds without the real
// start-up scene.

#include "engine/core/world.h"

namespace crowdpull::content {

void RegisterPlaceholderScenes(engine::World& world);

}  // namespace crowdpull::content
