// The developer's hold on the clock: held frames take no game time (no fixed steps, no waits),
// each step lets one frame through, the tool's speed scales the game's time, and the real frame
// time and the game's own time scale are left as they are.

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"

namespace engine {
namespace {

class FixedCounter final : public Behaviour {
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

TEST(ClockHold, HeldFramesTakeNoGameTimeAndStepsLetOneThrough) {
  World world;
  auto* counter = world.CreateObject("Counter")->AddComponent<FixedCounter>();
  world.Step(0.1f);  // five fixed steps of 0.02 s
  EXPECT_EQ(counter->steps, 5);

  world.time().held = true;
  for (int i = 0; i < 3; ++i) world.Step(0.1f);
  EXPECT_EQ(counter->steps, 5);
  EXPECT_EQ(world.time().deltaTime, 0);
  EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, 0.1f);
  EXPECT_NEAR(world.time().time, 0.1, 1e-6);

  world.time().stepFrames = 2;
  world.Step(0.1f);
  world.Step(0.1f);
  world.Step(0.1f);  // held again
  EXPECT_EQ(counter->steps, 15);
  EXPECT_NEAR(world.time().time, 0.3, 1e-6);
  EXPECT_EQ(world.time().stepFrames, 0);

  world.time().held = false;
  world.time().toolScale = 0.5f;
  world.time().timeScale = 2;  // the game's own scale multiplies with it
  world.Step(0.1f);
  EXPECT_NEAR(world.time().deltaTime, 0.1f, 1e-6f);
  EXPECT_EQ(world.time().timeScale, 2);
}

}  // namespace
}  // namespace engine
