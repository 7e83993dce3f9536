#pragma once
// A test world: the standard pipeline installed (as every world of the game has it), and the one
// frame stepper the suites share.

#include "engine/core/world.h"
#include "engine/runtime/runtime.h"

namespace engine::testing {

// The headless frame time.
constexpr float kFrame = 1.0f / 60.0f;

// Runs `n` frames of `seconds` each.
inline void StepFrames(World& world, int n, float seconds = kFrame) {
  for (int i = 0; i < n; ++i) world.Step(seconds);
}

// A world with the standard systems.
class TestWorld : public World {
 public:
  TestWorld() { InstallStandardSystems(*this); }
  void Frames(int n, float seconds = kFrame) { StepFrames(*this, n, seconds); }
};

}  // namespace engine::testing
