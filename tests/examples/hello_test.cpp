// The hello example as a player meets it: the cube answers the arrow keys and a drag, and the pad
// counts each arrival once, on the label.

#include <gtest/gtest.h>

#include <memory>

#include "app/game_world.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "tests/examples/open_example.h"
#include "tests/support/input_script.h"

namespace crowdpull {
namespace {

using engine::Vector3;
using namespace engine::testing;

class HelloTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = testing::OpenExample("Hello");
    for (engine::SceneObject* o : world->roots())
      if (o->name() == "Cube") cube = o;
    ASSERT_TRUE(cube);
    for (engine::Text* t : world->FindObjectsOfType<engine::Text>())
      if (t->gameObject()->name() == "Hint") label = t;
    ASSERT_TRUE(label);
  }
  Vector3 At() const { return cube->transform()->position(); }
  // Holds both keys for `frames` frames.
  void Hold(const char* a, const char* b, int frames) {
    world->input().QueueKey(a, engine::KeyAction::Down);
    world->input().QueueKey(b, engine::KeyAction::Down);
    StepFrames(*world, frames);
    world->input().QueueKey(a, engine::KeyAction::Up);
    world->input().QueueKey(b, engine::KeyAction::Up);
    StepFrames(*world, 2);
  }

  std::unique_ptr<engine::World> world;
  engine::SceneObject* cube = nullptr;
  engine::Text* label = nullptr;
};

TEST_F(HelloTest, ArrowsSteerTheCubeAndThePadCountsEachArrival) {
  EXPECT_NE(label->text().find("Count: 0"), std::string::npos);
  const Vector3 start = At();
  PressKey(*world, "Right", 30);  // half a second at 4 units a second
  EXPECT_NEAR(At().x - start.x, 2.0f, 0.15f);
  EXPECT_NEAR(At().z, start.z, 1e-4f);

  PressKey(*world, "Left", 30);  // back where it started
  Hold("Right", "Up", 90);       // diagonally on to the pad
  EXPECT_NE(label->text().find("Count: 1"), std::string::npos) << label->text();
  Hold("Right", "Up", 10);  // moving on the pad is no new arrival
  EXPECT_NE(label->text().find("Count: 1"), std::string::npos) << label->text();
  Hold("Left", "Down", 70);  // off it, then back: a second arrival
  Hold("Right", "Up", 70);
  EXPECT_NE(label->text().find("Count: 2"), std::string::npos) << label->text();
  Hold("Right", "Up", 200);  // the ground's edge holds it
  EXPECT_FLOAT_EQ(At().x, 5.5f);
  EXPECT_FLOAT_EQ(At().z, 5.5f);
}

TEST_F(HelloTest, ADragPullsTheCubeItsWay) {
  const Vector3 start = At();
  Drag(*world, {100, 300}, {300, 300}, 30);  // to the right across the screen
  EXPECT_GT(At().x, start.x + 0.5f);
  EXPECT_NEAR(At().z, start.z, 0.05f);
}

}  // namespace
}  // namespace crowdpull
