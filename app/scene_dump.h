#pragma once
// The loaded scenes' hierarchy as JSON: for each object its name, tag, layer, own active flag,
// world position, component type names and children, in child order.

#include <string>

#include "engine/core/world.h"

namespace crowdpull::app {

std::string DumpScene(const engine::World& world);

}  // namespace crowdpull::app
