#include "game/math/road.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/frame/a.h"
#include "game/math/road_steps.h"

namespace crowdpull {
namespace {

using engine::Vector3;
using engine::Vector3Int;
using D = RoadDir;

Vector3 Facing(const RoadData& d) { return d.rot * Vector3::forward(); }

// Every tile lies one step from the one before (a slope adds one level), and no two share a
// cell: the invariants of a road the search laid.
void ExpectConnectedAndApart(const std::vector<RoadData>& road) {
  for (size_t i = 1; i < road.size(); ++i) {
    const Vector3Int d = road[i].pos - road[i - 1].pos;
    EXPECT_EQ(std::abs(d.x) + std::abs(d.z), 1) << i;
    EXPECT_LE(std::abs(d.y), 1) << i;
  }
  for (size_t i = 0; i < road.size(); ++i)
    for (size_t j = i + 1; j < road.size(); ++j)
      ASSERT_NE(road[i].pos, road[j].pos) << i << " " << j;
}

TEST(Road, TilesFollowTheirDirections) {
  struct Case {
    std::vector<RoadDir> dirs;
    std::vector<Vector3Int> cells;
    std::vector<Vector3> facings;
  } cases[] = {
      {{D::F, D::F, D::R, D::F, D::F},
       {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {1, 0, 2}, {2, 0, 2}},
       {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {1, 0, 0}, {1, 0, 0}}},
      {{D::FU, D::F}, {{0, 0, 0}, {0, 1, 1}}, {{0, 0, 1}, {0, 0, 1}}},
      // Left turns, then a right-and-down step while heading -X.
      {{D::L, D::L, D::RD, D::F},
       {{0, 0, 0}, {-1, 0, 0}, {-1, 0, -1}, {-2, -1, -1}},
       {{0, 0, 1}, {-1, 0, 0}, {0, 0, -1}, {-1, 0, 0}}},
  };
  for (const Case& c : cases) {
    const auto road = A::RoadDirs2Datas(c.dirs);
    ASSERT_EQ(road.size(), c.cells.size());
    for (size_t i = 0; i < road.size(); ++i) {
      EXPECT_EQ(road[i].dir, c.dirs[i]);
      EXPECT_EQ(road[i].pos, c.cells[i]) << i;
      EXPECT_EQ(Facing(road[i]), c.facings[i]) << i;
    }
  }
  EXPECT_TRUE(A::RoadDirs2Datas({}).empty());
}

TEST(Road, OverlapRules) {
  // One tile at (0, 0, 5) of each kind; a new tile is laid at (0, 0, 0) + the case's lift by
  // the straight approach, with its own direction.
  struct Case {
    RoadDir existing;
    Vector3Int existingAt;
    RoadDir placed;
    bool overlaps;
  } cases[] = {
      {D::F, {0, 0, 0}, D::F, true},    // the same cell
      {D::FD, {0, 1, 0}, D::F, true},   // straight, right under a down-sloping tile
      {D::F, {0, 1, 0}, D::F, false},   // under a flat tile
      {D::FU, {0, -1, 0}, D::F, true},  // straight, right over an up-sloping tile
      {D::F, {0, 1, 0}, D::FU, true},   // rising into a tile above
      {D::LD, {0, 2, 0}, D::RU, true},  // rising under a falling tile two up
      {D::F, {0, 2, 0}, D::RU, false},
      {D::F, {0, -1, 0}, D::FD, true},   // falling onto a tile below
      {D::RU, {0, -2, 0}, D::LD, true},  // falling over a rising tile two down
      {D::F, {0, -2, 0}, D::LD, false},
  };
  for (const Case& c : cases) {
    const std::vector<RoadData> datas{{c.existing, c.existingAt, {}}};
    EXPECT_EQ(road::RoadIsOverlap(D::F, {0, 0, -2}, {0, 0, -1}, {c.placed}, datas), c.overlaps)
        << int(c.existing) << " at " << c.existingAt << ", placing " << int(c.placed);
  }
  // The simulation reaches past the first tile: an F, F look-ahead meets a tile two ahead.
  const std::vector<RoadData> ahead{{D::F, {0, 0, 2}, {}}};
  EXPECT_FALSE(road::RoadIsOverlap(D::F, {0, 0, -2}, {0, 0, -1}, {D::F, D::F}, ahead));
  EXPECT_TRUE(road::RoadIsOverlap(D::F, {0, 0, -2}, {0, 0, -1}, {D::F, D::F, D::F}, ahead));
}

TEST(Road, RandomRoadsHaveTheirLengthAndStraightEnds) {
  engine::Random::InitState(5);
  const auto road = A::RoadCreateDatas(5, 2, 1);
  ASSERT_EQ(road.size(), 5u);
  EXPECT_EQ(road[0].pos, Vector3Int(0, 0, 0));
  EXPECT_EQ(road[1].pos, Vector3Int(0, 0, 1));
  EXPECT_EQ(road[4].dir, D::F);
  ExpectConnectedAndApart(road);

  // A search of length 0 succeeds at once.
  const auto straight = A::RoadCreateDatas(3, 2, 1);
  ASSERT_EQ(straight.size(), 3u);
  EXPECT_EQ(straight[2].pos, Vector3Int(0, 0, 2));

  for (unsigned seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    const auto longer = A::RoadCreateDatas(120, 3, 3);
    ASSERT_EQ(longer.size(), 120u) << seed;
    ExpectConnectedAndApart(longer);
  }
}

// Straight parts that do not leave two tiles before the final run, or that are longer than the
// road, still give a road of straight tiles from the approach: never more than n tiles.
TEST(Road, ShortAndOddArgumentsFallBackToStraightTiles) {
  struct Case {
    int n, staF, endF;
    size_t tiles;
  } cases[] = {{2, 0, 2, 2}, {1, 0, 1, 1},  {2, 1, 1, 2},  {3, 5, 5, 3},
               {0, 2, 2, 0}, {-4, 1, 1, 0}, {4, -1, 5, 4}, {2, 0, 0, 2}};
  for (const Case& c : cases) {
    engine::Random::InitState(1);
    const auto road = A::RoadCreateDatas(c.n, c.staF, c.endF);
    ASSERT_EQ(road.size(), c.tiles) << c.n << " " << c.staF << " " << c.endF;
    for (size_t i = 0; i < road.size(); ++i)
      EXPECT_EQ(road[i].pos, Vector3Int(0, 0, int(i))) << c.n << " " << c.staF << " " << c.endF;
  }
}

// With the steps run out the whole middle part is given up: only the straight tiles remain.
TEST(Road, TheSearchStopsWhenItsStepsRunOut) {
  engine::Random::InitState(2);
  std::vector<RoadData> datas;
  road::RoadSearch search{false, 10};
  road::RoadCreateData(D::F, D::F, {0, 0, -2}, {0, 0, -1}, 0, 50, datas, search);
  EXPECT_FALSE(search.isDone);
  EXPECT_TRUE(datas.empty());
  EXPECT_EQ(search.stepsLeft, 0);

  // A road with no room: a tile walls in the cell ahead, so the first searched tile fails.
  std::vector<RoadData> boxed{{D::F, {0, 0, 1}, {}}};
  road::RoadSearch open{false, 1000};
  road::RoadCreateData(D::F, D::F, {0, 0, -1}, {0, 0, 0}, 0, 3, boxed, open);
  EXPECT_FALSE(open.isDone);
  EXPECT_EQ(boxed.size(), 1u);

  // A long road is found within its steps.
  engine::Random::InitState(9);
  const auto road = A::RoadCreateDatas(1000, 5, 5);
  EXPECT_EQ(road.size(), 1000u);
  ExpectConnectedAndApart(road);
}

}  // namespace
}  // namespace crowdpull
