// The colours example as a player meets it: each way of asking for a new seed draws a different
// heap of balls, and going back to a seed draws its heap again exactly.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/game_world.h"
#include "engine/core/scene_object.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "tests/examples/open_example.h"
#include "tests/support/input_script.h"

namespace crowdpull {
namespace {

using engine::Vector3;
using namespace engine::testing;

// Where each ball stands and what colour it is.
struct Heap {
  std::vector<Vector3> at;
  std::vector<engine::Color> colour;
};

class ColoursTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = testing::OpenExample("Colours");
    for (engine::Text* t : world->FindObjectsOfType<engine::Text>())
      if (t->gameObject()->name() == "Hint") label = t;
    ASSERT_TRUE(label);
  }
  Heap Now() {
    Heap h;
    for (engine::SceneObject* o : world->roots())
      if (o->name() == "Ball") {
        h.at.push_back(o->transform()->position());
        h.colour.push_back(o->GetComponent<engine::MeshRenderer>()->material()->color());
      }
    return h;
  }
  static bool Same(const Heap& a, const Heap& b) {
    if (a.at.size() != b.at.size()) return false;
    for (size_t i = 0; i < a.at.size(); ++i)
      if ((a.at[i] - b.at[i]).magnitude() > 1e-5f || a.colour[i].r != b.colour[i].r ||
          a.colour[i].g != b.colour[i].g || a.colour[i].b != b.colour[i].b)
        return false;
    return true;
  }
  bool Shows(const char* text) const { return label->text().find(text) != std::string::npos; }

  std::unique_ptr<engine::World> world;
  engine::Text* label = nullptr;
};

TEST_F(ColoursTest, EachWayToReseedDrawsANewHeapAndASeedAlwaysGivesTheSameOne) {
  const Heap first = Now();
  ASSERT_EQ(first.at.size(), 14u);
  EXPECT_TRUE(Shows("seed 1")) << label->text();
  // Not all the balls in one place or of one colour.
  EXPECT_GT((first.at[0] - first.at[1]).magnitude(), 1e-3f);
  EXPECT_NE(first.colour[0].r, first.colour[1].r);

  struct Way {
    const char* name;
    void (*act)(engine::World&);
  };
  const Way ways[] = {
      {"Space", [](engine::World& w) { PressKey(w, "Space"); }},
      {"Right", [](engine::World& w) { PressKey(w, "Right"); }},
      {"tap",
       [](engine::World& w) {
         Tap(w, {135, 240});
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    way.act(*world);
    EXPECT_TRUE(Shows("seed 2")) << label->text();
    EXPECT_FALSE(Same(Now(), first));
    PressKey(*world, "Left");
    EXPECT_TRUE(Shows("seed 1")) << label->text();
    EXPECT_TRUE(Same(Now(), first));
  }
  PressKey(*world, "Left");  // no seed below the first
  EXPECT_TRUE(Shows("seed 1")) << label->text();
  EXPECT_TRUE(Same(Now(), first));
}

}  // namespace
}  // namespace crowdpull
