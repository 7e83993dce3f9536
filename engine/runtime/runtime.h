#pragma once
// Runtime: sets a world up with the engine's standard headless systems (physics, animation, sound
// without a device, UI, stored settings flushed at the end of frames and at quit). The window, the
// GPU renderer and the sound device are added on top by the platform layer.

#include "engine/core/world.h"

namespace engine {

// Adds the standard systems to `world` and hooks stored settings to its frames and its quit.
void InstallStandardSystems(World& world);

}  // namespace engine
