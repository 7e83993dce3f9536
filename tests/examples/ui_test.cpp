// The UI example as a player meets it: "+" (tapped, or Right) fills the level bar a quarter at a
// time and moves on to the next level when it is full; "Fade" (tapped, or F) fades the card out
// and a second time back in.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/game_world.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/examples/open_example.h"
#include "tests/support/input_script.h"

namespace crowdpull {
namespace {

using engine::Vector2;
using namespace engine::testing;

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override { world = testing::OpenExample("Ui", 2); }
  engine::SceneObject* Find(const std::string& path) const {
    for (engine::SceneObject* root : world->roots())
      if (root->name() == "Canvas")
        if (engine::Transform* t = root->transform()->Find(path)) return t->gameObject();
    ADD_FAILURE() << "no " << path;
    return nullptr;
  }
  Vector2 CentreOf(const std::string& path) const {
    engine::SceneObject* o = Find(path);
    if (!o) return {};
    const auto c = o->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  std::string Caption() const { return Find("Caption")->GetComponent<engine::Text>()->text(); }
  float Score() const { return Find("Bar/Score")->GetComponent<engine::Image>()->fillAmount(); }
  // How opaque the card's first chip is drawn.
  float ChipAlpha() const { return Find("Card/Chip")->GetComponent<engine::Image>()->color.a; }

  std::unique_ptr<engine::World> world;
};

TEST_F(UiTest, PlusFillsTheBarAndFadeFadesTheCardByTapOrKey) {
  struct Way {
    const char* name;
    std::function<void()> plus, fade;
  };
  const Way ways[] = {
      {"tap", [this] { Tap(*world, CentreOf("+")); }, [this] { Tap(*world, CentreOf("Fade")); }},
      {"key", [this] { PressKey(*world, "Right"); }, [this] { PressKey(*world, "F"); }},
  };
  int level = 1;
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    EXPECT_EQ(Caption(), "LEVEL " + std::to_string(level));
    EXPECT_FLOAT_EQ(Score(), 0);
    for (int quarter = 1; quarter < 4; ++quarter) {
      way.plus();
      EXPECT_FLOAT_EQ(Score(), quarter / 4.0f);
      EXPECT_EQ(Caption(), "LEVEL " + std::to_string(level));
    }
    way.plus();  // the bar is full: the next level, from empty
    ++level;
    EXPECT_EQ(Caption(), "LEVEL " + std::to_string(level));
    EXPECT_FLOAT_EQ(Score(), 0);

    const float shown = ChipAlpha();
    ASSERT_GT(shown, 0.9f);
    way.fade();
    StepFrames(*world, 60);
    EXPECT_NEAR(ChipAlpha(), shown * 0.15f, 0.01f);
    way.fade();
    StepFrames(*world, 60);
    EXPECT_NEAR(ChipAlpha(), shown, 0.01f);
  }
}

}  // namespace
}  // namespace crowdpull
