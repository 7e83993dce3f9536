// The modes example as a player meets it: the body runs on the joystick, M or the button hands it
// to the drag controller and back, and the wandering bots never leave the fenced square.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/game_world.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/examples/open_example.h"
#include "tests/support/input_script.h"

namespace crowdpull {
namespace {

using engine::Vector2;
using engine::Vector3;
using namespace engine::testing;

class ModesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = testing::OpenExample("Modes");
    for (engine::SceneObject* o : world->roots()) {
      if (o->name() == "Player") player = o;
      if (o->name() == "Bot") bots.push_back(o);
      if (o->name() == "Canvas") swap = o->transform()->Find("Swap")->gameObject();
    }
    for (engine::Text* t : world->FindObjectsOfType<engine::Text>())
      if (t->gameObject()->name() == "Hint") label = t;
    ASSERT_TRUE(player && swap && label);
    ASSERT_EQ(bots.size(), 5u);
  }
  Vector3 At() const { return player->transform()->position(); }
  bool Shows(const char* text) const { return label->text().rfind(text, 0) == 0; }
  Vector2 SwapButton() const {
    const auto c = swap->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }

  std::unique_ptr<engine::World> world;
  engine::SceneObject* player = nullptr;
  engine::SceneObject* swap = nullptr;
  std::vector<engine::SceneObject*> bots;
  engine::Text* label = nullptr;
};

TEST_F(ModesTest, TheJoystickAndTheDragEachMoveTheBodyAndSwapByKeyOrButton) {
  EXPECT_TRUE(Shows("Joystick")) << label->text();
  Vector3 start = At();
  Drag(*world, {135, 150}, {235, 150}, 20);  // held to the right for 20 frames
  EXPECT_GT(At().x, start.x + 0.5f);
  EXPECT_NEAR(At().z, start.z, 0.3f);

  PressKey(*world, "M");
  EXPECT_TRUE(Shows("Drag")) << label->text();
  start = At();
  Drag(*world, {135, 150}, {135, 250}, 20);  // 100 px up the screen: ahead, 2 units at most
  StepFrames(*world, 30);
  EXPECT_GT(At().z, start.z + 0.5f);
  EXPECT_LT(At().z, start.z + 2.1f);
  EXPECT_NEAR(At().x, start.x, 0.3f);

  Tap(*world, SwapButton());
  EXPECT_TRUE(Shows("Joystick")) << label->text();
  start = At();
  Tap(*world, SwapButton());  // a tap on the button is no steering
  EXPECT_TRUE(Shows("Drag")) << label->text();
  EXPECT_NEAR((At() - start).magnitude(), 0, 0.05f);
}

TEST_F(ModesTest, TheBotsWanderButStayInsideTheFence) {
  std::vector<Vector3> start;
  for (engine::SceneObject* bot : bots) start.push_back(bot->transform()->position());
  float farthest = 0;
  for (int second = 0; second < 20; ++second) {
    StepFrames(*world, 60);
    for (engine::SceneObject* bot : bots) {
      const Vector3 p = bot->transform()->position();
      farthest = std::max({farthest, std::fabs(p.x), std::fabs(p.z)});
    }
  }
  EXPECT_LE(farthest, 6.0f + 1e-4f);
  EXPECT_GT(farthest, 5.0f);  // they do reach the fence in twenty seconds
  for (size_t i = 0; i < bots.size(); ++i)
    EXPECT_GT((bots[i]->transform()->position() - start[i]).magnitude(), 0.5f) << "bot " << i;
}

}  // namespace
}  // namespace crowdpull
