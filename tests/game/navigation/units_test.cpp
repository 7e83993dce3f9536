#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/debug_lines.h"
#include "game/navigation/grid_controller.h"
#include "game/navigation/unit_controller.h"
#include "tests/game/navigation/log_capture.h"
#include "tests/support/input_script.h"
#include "tests/support/test_world.h"

namespace crowdpull {
namespace {

using engine::KeyAction;
using engine::PointerAction;
using engine::Vector2Int;
using engine::testing::PressKey;

constexpr int kUnitsLayer = 10;

// Keeps the colours of the debug lines drawn during the frame (one-frame lines go at its end).
class LineRecorder : public Behaviour {
 public:
  std::vector<Color> colors;
  void LateUpdate() override {
    colors.clear();
    for (const auto& line : World::Current().System<engine::DebugLineSystem>().lines())
      colors.push_back(line.color);
  }
};
constexpr int kImpassibleLayer = 8;

// A 6 × 4 grid of unit cells with a player marker, and a unit controller that spawns three
// units per key press from a template with a rigid body and a sphere on "Units".
class UnitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.SetEditor(true);
    unit = world.RegisterTemplate("Test/Unit", [](SceneObject& root) {
      root.SetLayer(kUnitsLayer);
      root.AddComponent<RigidBody>([](RigidBody& b) { b.useGravity = false; });
      root.AddComponent<engine::SphereCollider>([](engine::SphereCollider& s) { s.radius = 0.2f; });
    });
    player = world.CreateObject("Player");
    grid = world.CreateObject("Grid")->AddComponent<GridController>([&](GridController& g) {
      g.gridSize = {6, 4};
      g.player = player;
    });
    units = world.CreateObject("Units")->AddComponent<UnitController>([&](UnitController& u) {
      u.gridController = grid;
      u.unitTemplate = unit;
      u.numUnitsPerSpawn = 3;
      u.moveSpeed = 2;
    });
    recorder = world.CreateObject("Lines")->AddComponent<LineRecorder>();
  }

  void Frame() { world.Step(1.0f / 60); }
  void Press() {
    world.input().QueuePointer(PointerAction::Down, 10, 10);
    Frame();
    world.input().QueuePointer(PointerAction::Up, 10, 10);
    Frame();
  }
  // The colours of the last frame's debug lines (the grid outline is all there is).
  std::vector<Color> LineColors() { return recorder->colors; }
  SceneObject* UnitAt(Vector3 at) {
    SceneObject* u = world.Instantiate(*unit, units->transform());
    u->transform()->SetPosition(at);
    units->unitsInGame.emplace_back(u);
    return u;
  }

  engine::testing::TestWorld world;
  const engine::Template* unit = nullptr;
  SceneObject* player = nullptr;
  GridController* grid = nullptr;
  UnitController* units = nullptr;
  LineRecorder* recorder = nullptr;
};

TEST_F(UnitsTest, APressBuildsTheFieldAndTheOutlineTurnsGreen) {
  player->transform()->SetPosition({4.5f, 0, 2.5f});
  Frame();
  EXPECT_FALSE(grid->curFlowField);
  auto colors = LineColors();
  ASSERT_EQ(colors.size(), 6u * 4u * 12u);  // a wire cube per cell
  for (const Color& c : colors) EXPECT_EQ(c, GridController::kNoFieldColor);

  Press();
  ASSERT_TRUE(grid->curFlowField);
  ASSERT_EQ(LineColors().size(), 6u * 4u * 12u);
  for (const Color& c : LineColors()) EXPECT_EQ(c, GridController::kFieldColor);
  EXPECT_EQ(grid->curFlowField->destinationCell, &grid->curFlowField->grid(4, 2));
  EXPECT_EQ(grid->curFlowField->grid(0, 2).bestCost, 4);

  world.SetEditor(false);  // a built game draws no outline
  Frame();
  EXPECT_TRUE(LineColors().empty());
}

// Each frame leads to where the player is now; with freshEachFrame off, cells keep the lowest
// cost towards every cell the player stood on since the press.
TEST_F(UnitsTest, TheFieldFollowsThePlayer) {
  player->transform()->SetPosition({0.5f, 0, 0.5f});
  Press();
  player->transform()->SetPosition({5.5f, 0, 3.5f});
  Frame();
  const FloatField& f = *grid->curFlowField;
  EXPECT_EQ(f.grid(0, 0).bestCost, 8);
  EXPECT_EQ(f.grid(0, 0).cost, 1);
  EXPECT_EQ(f.grid(0, 0).bestDirection, &GridDirection::NorthEast);

  grid->freshEachFrame = false;
  player->transform()->SetPosition({0.5f, 0, 0.5f});
  Frame();
  player->transform()->SetPosition({5.5f, 0, 3.5f});
  Frame();
  EXPECT_EQ(f.grid(0, 0).bestCost, 0);
  EXPECT_EQ(f.grid(1, 0).bestDirection, &GridDirection::West);
}

TEST_F(UnitsTest, VelocityFollowsTheCellDirection) {
  SceneObject* ne = UnitAt({0.5f, 0, 0.5f});      // points NorthEast at the player
  SceneObject* onDest = UnitAt({4.5f, 0, 2.5f});  // the destination: None
  SceneObject* past = UnitAt({-3, 0, 2.6f});      // off the grid: the border cell (0, 2), East
  ne->GetComponent<RigidBody>()->velocity = {7, 7, 7};
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(ne->GetComponent<RigidBody>()->velocity, Vector3(7, 7, 7))
      << "before the first press units keep their velocity";

  player->transform()->SetPosition({4.5f, 0, 2.5f});
  Press();
  ne->transform()->SetPosition({0.5f, 0, 0.5f});
  onDest->transform()->SetPosition({4.5f, 0, 2.5f});
  past->transform()->SetPosition({-3, 0, 2.6f});
  world.Step(world.time().fixedDeltaTime);
  EXPECT_EQ(ne->GetComponent<RigidBody>()->velocity, Vector3(2, 0, 2));
  EXPECT_EQ(onDest->GetComponent<RigidBody>()->velocity, Vector3(0, 0, 0));
  EXPECT_EQ(past->GetComponent<RigidBody>()->velocity, Vector3(2, 0, 0));
}

TEST_F(UnitsTest, KeyOneSpawnsKeyTwoRemoves) {
  PressKey(world, "1");
  PressKey(world, "1");
  ASSERT_EQ(units->unitsInGame.size(), 6u);
  for (auto& u : units->unitsInGame) {
    ASSERT_TRUE(u);
    EXPECT_EQ(u->transform()->parent(), units->transform());
    const Vector3 p = u->transform()->position();
    EXPECT_TRUE(p.x >= 0 && p.x <= 6.5f && p.z >= 0 && p.z <= 4.5f && p.y == 0) << p;
  }
  // No two units share a place: each probe saw the units placed before it.
  for (size_t i = 0; i < 6; ++i)
    for (size_t j = i + 1; j < 6; ++j)
      EXPECT_GE(Vector3::Distance(units->unitsInGame[i]->transform()->position(),
                                  units->unitsInGame[j]->transform()->position()),
                0.25f + 0.2f);
  std::vector<Ref<SceneObject>> spawned = units->unitsInGame;
  PressKey(world, "2");
  Frame();
  EXPECT_TRUE(units->unitsInGame.empty());
  for (auto& u : spawned) EXPECT_FALSE(u);

  // Both keys in one frame: the spawn comes first and the removal takes the new units too.
  world.input().QueueKey("1", KeyAction::Down);
  world.input().QueueKey("2", KeyAction::Down);
  Frame();
  Frame();
  EXPECT_TRUE(units->unitsInGame.empty());
  EXPECT_EQ(units->transform()->childCount(), 0);
}

TEST_F(UnitsTest, SpawningKeepsOffWalls) {
  // A wall over all but the grid's first column.
  SceneObject* wall = world.CreateObject("Wall");
  wall->SetLayer(kImpassibleLayer);
  wall->transform()->SetPosition({4, 0, 2.25f});
  wall->AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) { b.size = {6, 1, 4.5f}; });
  units->numUnitsPerSpawn = 5;
  PressKey(world, "1");
  ASSERT_EQ(units->unitsInGame.size(), 5u);
  for (auto& u : units->unitsInGame) EXPECT_LT(u->transform()->position().x, 1.0f);
}

// Where no place is free, each unit gives up after its draws: a key press never hangs, the
// units are not kept, and one warning says so.
TEST_F(UnitsTest, SpawnGivesUpWhenNoPlaceIsFree) {
  SceneObject* wall = world.CreateObject("Wall");
  wall->SetLayer(kImpassibleLayer);
  wall->transform()->SetPosition({3, 0, 2});
  wall->AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) { b.size = {10, 1, 10}; });
  nav_test::LogCapture warnings(engine::LogType::Warning);
  PressKey(world, "1");
  Frame();
  EXPECT_TRUE(units->unitsInGame.empty());
  EXPECT_EQ(units->transform()->childCount(), 0);
  ASSERT_EQ(warnings.messages.size(), 1u);
  EXPECT_TRUE(warnings.Mentions("3 of 3"));
}

// A grid the scene sized wrongly: each press says so, and nothing follows a field that has no
// cells.
TEST_F(UnitsTest, ABadGridSizeIsReportedAndHarmless) {
  for (auto [size, radius] :
       {std::pair{Vector2Int(0, 4), 0.5f}, std::pair{Vector2Int(6, 4), -1.0f}}) {
    grid->gridSize = size;
    grid->cellRadius = radius;
    SceneObject* u = UnitAt({1, 0, 1});
    u->GetComponent<RigidBody>()->velocity = {1, 0, 0};
    nav_test::LogCapture errors(engine::LogType::Error);
    Press();
    world.Step(world.time().fixedDeltaTime);
    ASSERT_TRUE(grid->curFlowField);
    EXPECT_FALSE(grid->curFlowField->hasCells());
    EXPECT_TRUE(errors.Mentions("FloatField")) << size;
    EXPECT_EQ(u->GetComponent<RigidBody>()->velocity, Vector3(1, 0, 0));
  }
}

TEST_F(UnitsTest, ATemplateWithoutRigidBodyIsRefused) {
  units->unitTemplate = world.RegisterTemplate(
      "Test/Bodiless", [](SceneObject& root) { root.AddComponent<engine::SphereCollider>(); });
  nav_test::LogCapture errors(engine::LogType::Error);
  PressKey(world, "1");
  Frame();
  EXPECT_TRUE(units->unitsInGame.empty());
  EXPECT_EQ(units->transform()->childCount(), 0);
  EXPECT_TRUE(errors.Mentions("rigid body"));
}

}  // namespace
}  // namespace crowdpull
