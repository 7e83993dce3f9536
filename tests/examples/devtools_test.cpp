// The devtools example as a developer meets it: the panel is open at the start, a drag on the
// picker's hue bar and a new count in the scene's own row change nothing until SAVE, then the
// totem takes the colour and gets the balls; CLOSE shows the scene and S opens the panel again.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game_world.h"
#include "engine/core/scene_object.h"
#include "engine/render/renderer.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "game/devtools/game_settings.h"
#include "tests/examples/open_example.h"
#include "tests/support/input_script.h"

namespace crowdpull {
namespace {

using engine::Vector2;
using namespace engine::testing;

Vector2 CentreOf(engine::SceneObject* o) {
  const auto c = o->GetComponent<engine::RectTransform>()->GetWorldCorners();
  return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

class DevtoolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = testing::OpenExample("Devtools", 2);
    settings = world->FindObjectOfType<GameSettings>(true);
    for (engine::SceneObject* o : world->roots())
      if (o->name() == "Totem") totem = o;
    ASSERT_TRUE(settings && totem);
    ASSERT_EQ(settings->datas.size(), 3u);  // colour, place, balls
  }
  engine::SceneObject* Part(const std::string& path) const {
    engine::Transform* t = settings->transform()->Find(path);
    EXPECT_TRUE(t) << path;
    return t ? t->gameObject() : nullptr;
  }
  engine::Color Colour() const {
    return totem->GetComponent<engine::MeshRenderer>()->material()->color();
  }
  int BallsShown() const {
    int n = 0;
    for (engine::SceneObject* o : world->roots())
      if (o->name() == "Ball" && o->activeSelf()) ++n;
    return n;
  }

  std::unique_ptr<engine::World> world;
  GameSettings* settings = nullptr;
  engine::SceneObject* totem = nullptr;
};

TEST_F(DevtoolsTest, SaveAppliesThePickedColourAndTheScenesOwnRow) {
  EXPECT_TRUE(settings->isOpen());
  const engine::Color before = Colour();
  EXPECT_EQ(BallsShown(), 3);

  engine::SceneObject* hue = settings->datas[0].go->transform()->Find("Hue")->gameObject();
  const Vector2 mid = CentreOf(hue);
  Drag(*world, mid, mid + Vector2(0, 40), 5);
  settings->datas[2].go->GetComponent<engine::InputField>()->SetText("7");
  StepFrames(*world, 2);
  EXPECT_EQ(BallsShown(), 3);  // nothing changes before SAVE
  EXPECT_FLOAT_EQ(Colour().r, before.r);

  Tap(*world, CentreOf(Part("Panel/Card/Save")));
  Tap(*world, CentreOf(Part("Panel/Card/Close")));
  StepFrames(*world, 2);
  EXPECT_FALSE(settings->isOpen());
  EXPECT_EQ(BallsShown(), 7);
  const engine::Color after = Colour();
  EXPECT_GT(
      std::abs(after.r - before.r) + std::abs(after.g - before.g) + std::abs(after.b - before.b),
      0.1f);

  PressKey(*world, "S");
  EXPECT_TRUE(settings->isOpen());
}

}  // namespace
}  // namespace crowdpull
