#pragma once
// A small built-in scene pair that stands in while the real scenes are being built: "Startup"
// loads "Main" on its first frame, and "Main" holds a walker that ends a run every few seconds.

#include "engine/core/world.h"

namespace crowdpull::content {

void RegisterPlaceholderScenes(engine::World& world);

}  // namespace crowdpull::content
