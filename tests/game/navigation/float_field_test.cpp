#include "game/navigation/float_field.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "tests/game/navigation/as_written/flow_passes_as_written.h"
#include "tests/game/navigation/lean/lean_flow_field.h"
#include "tests/game/navigation/log_capture.h"
#include "tests/support/test_world.h"

namespace crowdpull {
namespace {

using engine::Vector2Int;
using engine::Vector3;

FloatField Fresh(int w, int h, float r = 0.5f) {
  FloatField f(r, {w, h});
  f.CreateGrid();
  return f;
}

// Best costs of a grid, row by row from the top (y = h - 1) so a failure reads like the grid.
std::vector<std::vector<int>> BestCosts(const FloatField& f) {
  std::vector<std::vector<int>> rows;
  for (int y = f.gridSize().y - 1; y >= 0; --y) {
    rows.emplace_back();
    for (int x = 0; x < f.gridSize().x; ++x) rows.back().push_back(f.grid(x, y).bestCost);
  }
  return rows;
}

TEST(FloatField, FreshGridGeometry) {
  FloatField f = Fresh(3, 2);
  EXPECT_FLOAT_EQ(f.cellDiametr, 1.0f);
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 2; ++y) {
      const Cell& c = f.grid(x, y);
      EXPECT_EQ(c.worldPos, Vector3(0.5f + float(x), 0, 0.5f + float(y)));
      EXPECT_EQ(c.gridIndex, Vector2Int(x, y));
      EXPECT_EQ(c.cost, 1);
      EXPECT_EQ(c.bestCost, 65535);
      EXPECT_EQ(c.bestDirection, &GridDirection::None);
    }
  }
  EXPECT_THROW(f.grid(3, 0), engine::EngineError);
  EXPECT_THROW(f.grid(0, -1), engine::EngineError);
}

// A grid cell's fields are the grid's: what is set through one the passes see, and a field
// moved keeps them. A copy, or a cell on its own, keeps values of its own; assigning one to a
// grid cell sets the grid's.
TEST(FloatField, CellFieldsAreTheGridsAndCopiesAreTheirOwn) {
  FloatField f = Fresh(3, 1);
  f.grid(1, 0).cost = Cell::kImpassable;
  Cell copy = f.grid(2, 0);
  copy.cost = 9;
  copy.bestDirection = &GridDirection::East;
  EXPECT_EQ(f.grid(2, 0).cost, 1);
  EXPECT_EQ(f.grid(2, 0).bestDirection, &GridDirection::None);

  FloatField moved = std::move(f);
  moved.CreateIntegrationField(moved.grid(0, 0));
  moved.CreateFlowField();
  EXPECT_EQ(moved.grid(2, 0).bestCost, Cell::kUnreached);  // the wall set before the move holds
  EXPECT_EQ(moved.grid(2, 0).bestDirection, &GridDirection::None);
  EXPECT_EQ(moved.grid(1, 0).bestDirection, &GridDirection::West);

  moved.grid(2, 0) = copy;
  EXPECT_EQ(moved.grid(2, 0).cost, 9);
  EXPECT_EQ(moved.grid(2, 0).bestDirection, &GridDirection::East);
  EXPECT_EQ(copy.gridIndex, Vector2Int(2, 0));
  Cell alone;
  EXPECT_EQ(alone.cost, 1);
  EXPECT_EQ(alone.bestCost, Cell::kUnreached);
  EXPECT_EQ(alone.bestDirection, &GridDirection::None);
  alone.bestDirection = nullptr;
  EXPECT_EQ(alone.bestDirection, nullptr);
}

TEST(FloatField, IncreaseCostSaturatesAt255) {
  struct Case {
    int start, amount, result;
  } cases[] = {{1, 3, 4},     {254, 3, 255}, {255, 3, 255}, {1, 255, 255},
               {7, 300, 255}, {250, 5, 255}, {1, 253, 254}, {4, -9, 0}};
  for (const Case& c : cases) {
    Cell cell({}, {});
    cell.cost = std::uint8_t(c.start);
    cell.IncreaseCost(c.amount);
    EXPECT_EQ(cell.cost, c.result) << c.start << " + " << c.amount;
  }
}

TEST(FloatField, DirectionFromVector) {
  EXPECT_EQ(GridDirection::GetDirectionFromV2I({0, 0}), nullptr);
  EXPECT_EQ(GridDirection::GetDirectionFromV2I({2, 0}), nullptr);
  EXPECT_EQ(GridDirection::GetDirectionFromV2I({-1, 1}), &GridDirection::NorthWest);
  for (const GridDirection* d : GridDirection::CardinalAndIntercardinalDirections)
    EXPECT_EQ(GridDirection::GetDirectionFromV2I(d->Vector), d);
}

TEST(FloatField, CellFromWorldPositionClampsToTheBorder) {
  FloatField f = Fresh(4, 3);
  struct Case {
    Vector3 at;
    Vector2Int cell;
  } cases[] = {
      {{0.2f, 9, 0.2f}, {0, 0}},          {{1.5f, 0, 2.5f}, {1, 2}},  {{4.0f, 0, 1.0f}, {3, 1}},
      {{-3.0f, 0, 1.5f}, {0, 1}},         {{2.5f, 0, -0.1f}, {2, 0}}, {{50, 0, 50}, {3, 2}},
      {{std::nanf(""), 0, 1.2f}, {0, 1}},
  };
  for (const Case& c : cases) {
    Cell* cell = f.GetCellFromWorldPos(c.at);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->gridIndex, c.cell) << c.at;
  }
}

TEST(FloatField, BadSizesMakeNoCellsAndSaySo) {
  struct Case {
    float radius;
    Vector2Int size;
  } cases[] = {{0.5f, {0, 4}}, {0.5f, {4, -1}},         {0, {4, 4}},
               {-1, {4, 4}},   {std::nanf(""), {2, 2}}, {0.5f, {1 << 13, 1 << 13}}};
  for (const Case& c : cases) {
    nav_test::LogCapture errors(engine::LogType::Error);
    FloatField f(c.radius, c.size);
    f.CreateGrid();
    EXPECT_FALSE(f.hasCells());
    EXPECT_TRUE(errors.Mentions("FloatField")) << c.size << " r " << c.radius;
    EXPECT_EQ(f.GetCellFromWorldPos({1, 0, 1}), nullptr);
    f.CreateCostField();  // nothing to do, and no crash
    f.CreateFlowField();
    f.ResetIntegration();
  }
}

TEST(FloatField, IntegrationOnAnOpenGridCountsCardinalSteps) {
  FloatField f = Fresh(3, 3);
  f.CreateIntegrationField(f.grid(1, 1));
  EXPECT_EQ(BestCosts(f), (std::vector<std::vector<int>>{{2, 1, 2}, {1, 0, 1}, {2, 1, 2}}));
  EXPECT_EQ(f.destinationCell, &f.grid(1, 1));
  EXPECT_EQ(f.grid(1, 1).cost, 0);
}

TEST(FloatField, FlowPointsAtTheFirstCheapestNeighbour) {
  FloatField f = Fresh(3, 3);
  f.CreateIntegrationField(f.grid(1, 1));
  f.CreateFlowField();
  EXPECT_EQ(f.grid(0, 0).bestDirection, &GridDirection::NorthEast);  // diagonal to the centre
  EXPECT_EQ(f.grid(2, 2).bestDirection, &GridDirection::SouthWest);
  EXPECT_EQ(f.grid(1, 0).bestDirection, &GridDirection::North);
  EXPECT_EQ(f.grid(1, 1).bestDirection, &GridDirection::None);  // the destination keeps its own

  // North and East of (0, 0) share the lowest value: North comes first.
  FloatField tie = Fresh(2, 2);
  tie.grid(0, 1).bestCost = 3;
  tie.grid(1, 0).bestCost = 3;
  tie.grid(1, 1).bestCost = 5;
  tie.grid(0, 0).bestCost = 9;
  tie.CreateFlowField();
  EXPECT_EQ(tie.grid(0, 0).bestDirection, &GridDirection::North);
}

// A wall column splits a 5 × 3 grid but for a gap at the top; a closed pocket stays unreached.
TEST(FloatField, WallsAndUnreachedCells) {
  FloatField f = Fresh(5, 3);
  f.grid(2, 0).cost = 255;
  f.grid(2, 1).cost = 255;
  f.grid(4, 0).cost = 255;
  f.CreateIntegrationField(f.grid(0, 0));
  f.CreateFlowField();
  EXPECT_EQ(BestCosts(f), (std::vector<std::vector<int>>{
                              {2, 3, 4, 5, 6}, {1, 2, 65535, 6, 7}, {0, 1, 65535, 7, 65535}}));
  // The wall cell keeps 65535 but points at its cheapest neighbour, leading off the wall.
  EXPECT_EQ(f.grid(2, 1).bestDirection, &GridDirection::SouthWest);
  EXPECT_EQ(f.grid(3, 1).bestDirection, &GridDirection::NorthWest);

  // A walled-in pocket: nothing reaches it, its cells keep 65535 and None.
  FloatField p = Fresh(4, 4);
  for (Vector2Int w : {Vector2Int(2, 3), Vector2Int(2, 2), Vector2Int(3, 2)})
    p.grid(w.x, w.y).cost = 255;
  p.CreateIntegrationField(p.grid(0, 0));
  p.CreateFlowField();
  EXPECT_EQ(p.grid(3, 3).bestCost, 65535);
  EXPECT_EQ(p.grid(3, 3).bestDirection, &GridDirection::None);
}

TEST(FloatField, RepeatedPassesKeepTheLowestCostTowardAnyDestination) {
  FloatField f = Fresh(5, 1);
  f.CreateIntegrationField(f.grid(0, 0));
  f.CreateFlowField();
  f.CreateIntegrationField(f.grid(4, 0));
  f.CreateFlowField();
  // Cells keep the lower of both frames; the first destination keeps cost 0 and best cost 0.
  EXPECT_EQ(BestCosts(f), (std::vector<std::vector<int>>{{0, 1, 2, 1, 0}}));
  EXPECT_EQ(f.grid(0, 0).cost, 0);
  EXPECT_EQ(f.grid(1, 0).bestDirection, &GridDirection::West);
  EXPECT_EQ(f.grid(3, 0).bestDirection, &GridDirection::East);

  // With a reset between the frames each destination stands alone: the reset brings back the
  // state the cost pass left, the last destination's cost included.
  FloatField g = Fresh(5, 1);
  g.grid(0, 0).cost = 4;
  g.CreateIntegrationField(g.grid(0, 0));
  g.CreateFlowField();
  g.ResetIntegration();
  EXPECT_EQ(g.grid(0, 0).cost, 4);
  EXPECT_EQ(BestCosts(g), (std::vector<std::vector<int>>{{65535, 65535, 65535, 65535, 65535}}));
  EXPECT_EQ(g.grid(1, 0).bestDirection, &GridDirection::None);
  g.CreateIntegrationField(g.grid(4, 0));
  g.CreateFlowField();
  EXPECT_EQ(BestCosts(g), (std::vector<std::vector<int>>{{7, 3, 2, 1, 0}}));
  EXPECT_EQ(g.grid(1, 0).bestDirection, &GridDirection::East);
}

// The cost pass probes each cell's box on layers 8 and 9: any layer-8 collider makes the cell
// impassable whatever else it touches, terrain adds 3 once however many terrain colliders it
// touches, and colliders on other layers count for nothing.
TEST(FloatField, CostFieldFromTheLayers) {
  engine::testing::TestWorld world;
  auto box = [&](Vector3 at, int layer) {
    engine::SceneObject* o = world.CreateObject("o");
    o->transform()->SetPosition(at);
    o->SetLayer(layer);
    o->AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) { b.size = {0.4f, 1, 0.4f}; });
  };
  box({0.5f, 0, 0.5f}, 9);  // cell (0, 0): two terrain colliders
  box({0.6f, 0, 0.4f}, 9);
  box({1.5f, 0, 0.5f}, 9);  // cell (1, 0): terrain then a wall
  box({1.5f, 0, 0.4f}, 8);
  box({2.5f, 0, 0.4f}, 8);  // cell (2, 0): a wall then terrain
  box({2.5f, 0, 0.5f}, 9);
  box({3.5f, 0, 0.5f}, 0);  // cell (3, 0): an other layer
  FloatField f = Fresh(4, 1);
  f.CreateCostField();
  EXPECT_EQ(f.grid(0, 0).cost, 4);
  EXPECT_EQ(f.grid(1, 0).cost, 255);
  EXPECT_EQ(f.grid(2, 0).cost, 255);
  EXPECT_EQ(f.grid(3, 0).cost, 1);
}

// The slot-arithmetic passes against the passes as first written, on random grids with walls,
// terrain and unreached pockets, over frames whose destination moves (so the passes start from
// earlier frames' values and from cells whose cost an earlier destination set to 0).
TEST(FloatField, FastPassesMatchThePassesAsWritten) {
  std::mt19937 rng(12);
  for (int trial = 0; trial < 60; ++trial) {
    const int w = 1 + int(rng() % 23), h = 1 + int(rng() % 23);
    FloatField fast = Fresh(w, h), plain = Fresh(w, h);
    const int wallShare = int(rng() % 45);
    for (int x = 0; x < w; ++x) {
      for (int y = 0; y < h; ++y) {
        const int roll = int(rng() % 100);
        const std::uint8_t cost = roll < wallShare        ? 255
                                  : roll < wallShare + 15 ? 4
                                  : roll < wallShare + 20 ? std::uint8_t(1 + rng() % 254)
                                                          : 1;
        fast.grid(x, y).cost = plain.grid(x, y).cost = cost;
      }
    }
    for (int frame = 0; frame < 4; ++frame) {
      const int dx = int(rng() % unsigned(w)), dy = int(rng() % unsigned(h));
      fast.CreateIntegrationField(fast.grid(dx, dy));
      fast.CreateFlowField();
      FlowPassesAsWritten::CreateIntegrationField(plain, plain.grid(dx, dy));
      FlowPassesAsWritten::CreateFlowField(plain);
      for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
          const Cell &a = fast.grid(x, y), &b = plain.grid(x, y);
          ASSERT_EQ(a.cost, b.cost) << trial << "/" << frame << " at " << x << "," << y;
          ASSERT_EQ(a.bestCost, b.bestCost) << trial << "/" << frame << " at " << x << "," << y;
          ASSERT_EQ(a.bestDirection, b.bestDirection)
              << trial << "/" << frame << " at " << x << "," << y;
        }
      }
    }
  }
}

// The benchmarks' lean frame on compact arrays leaves the fields FloatField's frame leaves, on
// open and walled grids, frame after frame towards other destinations (walls among them).
TEST(FloatField, LeanFrameLeavesTheSameFields) {
  std::mt19937 rng(31);
  for (int trial = 0; trial < 40; ++trial) {
    const int w = 1 + int(rng() % 40), h = 1 + int(rng() % 40);
    FloatField field = Fresh(w, h);
    const int wallShare = int(rng() % 45);
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) {
        const int roll = int(rng() % 100);
        field.grid(x, y).cost = roll < wallShare        ? 255
                                : roll < wallShare + 15 ? 4
                                : roll < wallShare + 20 ? std::uint8_t(1 + rng() % 254)
                                                        : 1;
      }
    LeanFlowField lean(field);
    for (int frame = 0; frame < 4; ++frame) {
      const int dx = int(rng() % unsigned(w)), dy = int(rng() % unsigned(h));
      field.ResetIntegration();
      field.CreateIntegrationField(field.grid(dx, dy));
      field.CreateFlowField();
      lean.Frame(dx, dy);
      for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
          const Cell& c = field.grid(x, y);
          ASSERT_EQ(lean.cost(x, y), c.cost) << trial << "/" << frame << " at " << x << "," << y;
          ASSERT_EQ(lean.bestCost(x, y), c.bestCost)
              << trial << "/" << frame << " at " << x << "," << y;
          ASSERT_EQ(lean.bestDirection(x, y), c.bestDirection)
              << trial << "/" << frame << " at " << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace crowdpull
