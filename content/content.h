#pragma once
// The game's scene data: every scene and template object, registered with a world.

#include "engine/core/world.h"

namespace crowdpull::content {

// The scene the application opens.
inline constexpr const char* kFirstScene = "Startup";

void RegisterAll(engine::World& world);

}  // namespace crowdpull::content
