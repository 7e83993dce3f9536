// The toolkit's demo scenes open headless and do what their hints say.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_world.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "game/navigation/grid_controller.h"
#include "game/navigation/unit_controller.h"
#include "tests/support/input_script.h"

namespace crowdpull::app {
namespace {

using engine::KeyAction;
using engine::PointerAction;

std::unique_ptr<engine::World> Open(const char* scene, unsigned seed = 4, int width = 540,
                                    int height = 960) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("crowdpull-scenes-" + std::to_string(::getpid()));
  auto world = NewGameWorld({.dataDir = dir, .seed = seed, .width = width, .height = height});
  world->LoadScene(scene);
  return world;
}

void Frames(engine::World& w, int n) {
  for (int i = 0; i < n; ++i) w.Step(1.0f / 60);
}

// Units head for the flag: after a few seconds they are on the whole much nearer to it, none
// stands inside a wall cell, and the keys spawn and remove them.
TEST(ToolkitScenes, NavigationUnitsStreamTowardTheFlag) {
  auto world = Open("Navigation");
  Frames(*world, 1);
  auto* units = world->FindObjectOfType<UnitController>();
  auto* grid = world->FindObjectOfType<GridController>();
  ASSERT_TRUE(units && grid);
  ASSERT_TRUE(grid->curFlowField);
  ASSERT_EQ(units->unitsInGame.size(), 24u);
  const engine::Vector3 flag = grid->player->transform()->position();
  auto meanDistance = [&] {
    float sum = 0;
    for (auto& u : units->unitsInGame)
      sum += engine::Vector3::Distance(u->transform()->position(), flag);
    return sum / float(units->unitsInGame.size());
  };
  const float before = meanDistance();
  Frames(*world, 600);
  EXPECT_LT(meanDistance(), before * 0.5f);
  for (auto& u : units->unitsInGame) {
    const Cell* cell = grid->curFlowField->GetCellFromWorldPos(u->transform()->position());
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->cost, Cell::kImpassable) << u->transform()->position();
  }
  engine::testing::PressKey(*world, "1");
  EXPECT_EQ(units->unitsInGame.size(), 48u);
  engine::testing::PressKey(*world, "2");
  EXPECT_TRUE(units->unitsInGame.empty());

  // A press moves the flag to the floor under the pointer and rebuilds the field there.
  FloatField* old = grid->curFlowField.get();
  world->input().QueuePointer(PointerAction::Down, 270, 480);
  Frames(*world, 1);
  EXPECT_NE(grid->curFlowField.get(), old);
  EXPECT_NE(grid->player->transform()->position(), flag);
  EXPECT_EQ(grid->curFlowField->destinationCell,
            grid->curFlowField->GetCellFromWorldPos(grid->player->transform()->position()));
}

// A tap moves the flag under it and aims the field there, however briefly it lasts.
TEST(ToolkitScenes, NavigationFlagFollowsATapOfOneFrameOrTwo) {
  auto world = Open("Navigation");
  Frames(*world, 1);
  auto* grid = world->FindObjectOfType<GridController>();
  ASSERT_TRUE(grid && grid->curFlowField);
  const engine::Vector2 taps[] = {{200, 400}, {350, 600}};
  for (engine::testing::PressSpan span : engine::testing::kPressSpans) {
    SCOPED_TRACE(engine::testing::Describe(span));
    const engine::Vector3 before = grid->player->transform()->position();
    const engine::Vector2 at = taps[span == engine::testing::PressSpan::OneFrame ? 0 : 1];
    engine::testing::Press(*world, at, at, span);
    const engine::Vector3 now = grid->player->transform()->position();
    EXPECT_GT(engine::Vector3::Distance(now, before), 1);
    Frames(*world, 1);
    EXPECT_EQ(grid->curFlowField->destinationCell, grid->curFlowField->GetCellFromWorldPos(now));
  }
}

// The flow field is drawn over the floor (a tinted square and an arrow per open cell), and F
// hides and shows it.
TEST(ToolkitScenes, NavigationDrawsTheFlowFieldAndFTogglesIt) {
  auto world = Open("Navigation");
  Frames(*world, 2);
  engine::SceneObject* view = engine::SceneObject::Find("FlowField");
  ASSERT_NE(view, nullptr);
  auto* filter = view->GetComponent<engine::MeshFilter>();
  auto* renderer = view->GetComponent<engine::MeshRenderer>();
  ASSERT_TRUE(filter && renderer);
  // 1600 squares of two triangles, and two faces per arrow on the cells that are not walls.
  EXPECT_GT(filter->sharedMesh()->triangles().size(), 3u * (2 * 1600 + 2 * 1000));
  EXPECT_TRUE(renderer->enabled());
  engine::testing::PressKey(*world, "F");
  EXPECT_FALSE(renderer->enabled());
  engine::testing::PressKey(*world, "F");
  EXPECT_TRUE(renderer->enabled());
}

int Count(engine::World& w, const char* name) {
  int n = 0;
  for (engine::SceneObject* o : w.AllObjects())
    if (o->name() == name && o->activeInHierarchy()) ++n;
  return n;
}

TEST(ToolkitScenes, RoadsLaysARoadAndStepsThroughTheLayouts) {
  auto world = Open("Roads");
  Frames(*world, 2);
  EXPECT_EQ(Count(*world, "RoadTile"), 40);
  const int firstLayout = Count(*world, "LevelTile");
  EXPECT_GT(firstLayout, 0);
  std::vector<int> layouts{firstLayout};
  for (int i = 0; i < 4; ++i) {
    engine::testing::PressKey(*world, "N");
    layouts.push_back(Count(*world, "LevelTile"));
  }
  EXPECT_NE(layouts[1], layouts[0]);
  EXPECT_EQ(layouts[4], layouts[0]) << "four layouts, then the first again";
  engine::testing::PressKey(*world, "Space");
  EXPECT_EQ(Count(*world, "RoadTile"), 40);

  // Corner mode off shows no corner posts; on again, it shows them.
  EXPECT_GT(Count(*world, "Corner"), 0);
  engine::testing::PressKey(*world, "C");
  EXPECT_EQ(Count(*world, "Corner"), 0);
  EXPECT_GT(Count(*world, "LevelTile"), 0);
  engine::testing::PressKey(*world, "C");
  EXPECT_GT(Count(*world, "Corner"), 0);

  // Space and N in one frame: each rebuild replaces the level the one before it made in that
  // frame, so one road and one level remain.
  world->input().QueueKey("Space", KeyAction::Down);
  world->input().QueueKey("N", KeyAction::Down);
  Frames(*world, 1);
  EXPECT_EQ(Count(*world, "Road"), 1);
  EXPECT_EQ(Count(*world, "Level"), 1);
  EXPECT_EQ(Count(*world, "RoadTile"), 40);
}

// The camera frames the whole road and level on a tall and on a wide screen, for roads that
// climb and fall differently: every tile, and the posts' tops, land on screen below the hint
// lines; on the tall screen the level also stays above the atlas picture in the bottom corner.
TEST(ToolkitScenes, RoadsCameraKeepsTheRoadAndTheLevelOnScreen) {
  struct Screen {
    int width, height;
    float top, bottom;  // the viewport's free band, from the bottom (0) to the top (1)
  };
  for (const Screen& screen : {Screen{540, 960, 0.02f, 0.85f}, Screen{1280, 720, 0, 0.8f}})
    for (unsigned seed : {1u, 2u, 3u, 9u}) {
      auto world = Open("Roads", seed, screen.width, screen.height);
      Frames(*world, 2);
      if (seed == 9) {  // and after a new road is laid
        engine::testing::PressKey(*world, "Space");
        Frames(*world, 1);
      }
      engine::Camera* cam = engine::Camera::main();
      ASSERT_NE(cam, nullptr);
      int seen = 0;
      for (engine::SceneObject* o : world->AllObjects()) {
        const bool post = o->name() == "Post";
        if (!o->activeInHierarchy() ||
            (o->name() != "RoadTile" && o->name() != "LevelTile" && !post))
          continue;
        const engine::Vector3 at =
            o->transform()->position() + engine::Vector3(0, post ? 1.8f : 0, 0);
        const engine::Vector3 v = cam->WorldToViewportPoint(at);
        const float bottom = o->name() == "LevelTile" && screen.width < screen.height
                                 ? 115.f / float(screen.height)
                                 : screen.top;
        EXPECT_TRUE(v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= bottom && v.y <= screen.bottom)
            << o->name() << " of seed " << seed << " at " << screen.width << "x" << screen.height
            << " shows at " << v.x << ", " << v.y;
        ++seen;
      }
      EXPECT_GT(seen, 40);
    }
}

}  // namespace
}  // namespace crowdpull::app
