// The toolkit's demo scenes open headless and do what their hints say.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_world.h"
#include "engine/core/scene_object.h"
#include "game/navigation/grid_controller.h"
#include "game/navigation/unit_controller.h"
#include "tests/support/input_script.h"

namespace crowdpull::app {
namespace {

using engine::KeyAction;
using engine::PointerAction;

std::unique_ptr<engine::World> Open(const char* scene) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("crowdpull-scenes-" + std::to_string(::getpid()));
  auto world = NewGameWorld({.dataDir = dir, .seed = 4});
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
}

}  // namespace
}  // namespace crowdpull::app
