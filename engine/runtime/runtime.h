#pragma once
// Runtime: the standard pipeline of a world. InstallStandardSystems installs every engine system
// in the order the frame calls them, and hooks stored settings to the world's frames and quit.
// Reading it top to bottom with World::Step (engine/core/world_frame.cpp) lists the whole frame.

#include "engine/core/world.h"

namespace engine {

// Installs the standard systems into `world`, which must have none of them yet.
void InstallStandardSystems(World& world);

}  // namespace engine
