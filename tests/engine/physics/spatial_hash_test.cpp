#include "engine/physics/spatial_hash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {
namespace {

// Every cell a filed item covers lists it in that cell's bucket, and a cell no item covers holds
// no entry of its own, whether the buckets are one block per cell (a compact scene) or hashed (a
// scene spread too far for that), and for lookups by point as by range.
TEST(SpatialHash, BucketsHoldExactlyTheCellsItemsCover) {
  struct Case {
    const char* name;
    std::vector<Aabb> boxes;
    bool dense;  // one bucket per cell expected
  };
  const Case cases[] = {
      {"compact",
       {{{0, 0, 0}, {3.5f, 3.5f, 3.5f}},
        {{1, 1, 1}, {1.5f, 1.5f, 1.5f}},
        {{-1, 0, 0}, {-0.5f, 0.5f, 0.5f}}},
       true},
      {"one item far out",
       {{{0, 0, 0}, {1, 1, 1}},
        {{2.5f, 0, 0}, {3.5f, 1, 1}},
        {{9e5f, 9e5f, 9e5f}, {9e5f, 9e5f, 9e5f}}},
       false},
      {"negative corner only", {{{-7, -7, -7}, {-6.2f, -6.2f, -6.2f}}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint32_t> ids;
    for (std::uint32_t i = 0; i < c.boxes.size(); ++i) ids.push_back(i);
    for (bool points : {false, true}) {
      SCOPED_TRACE(points ? "by point" : "by range");
      SpatialHash grid;
      if (points)
        grid.BuildForPoints(c.boxes, ids, 1.0f, 64);
      else
        grid.Build(c.boxes, ids, 1.0f);
      ASSERT_TRUE(grid.oversized().empty());
      if (points) {
        EXPECT_EQ(grid.ownBuckets(), c.dense);
      }
      // Every cell around the items, one cell beyond on each side, and one far from all.
      for (int z = -9; z <= 6; ++z)
        for (int y = -9; y <= 3; ++y)
          for (int x = -9; x <= 6; ++x) {
            for (std::uint32_t id : ids) {
              const CellRange& r = grid.ItemRange(id);
              const bool covers =
                  x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1 && z >= r.z0 && z <= r.z1;
              int listed = 0;
              for (const SpatialHash::Entry& e : grid.Bucket(x, y, z)) {
                if (e.id != id) continue;
                // By point an entry names its own cell; by range the low corner of the item's.
                const bool own = points ? e.x0 == x && e.y0 == y && e.z0 == z
                                        : e.x0 == r.x0 && e.y0 == r.y0 && e.z0 == r.z0;
                listed += own;
              }
              if (points) {
                EXPECT_EQ(listed, covers ? 1 : 0) << id << " at " << x << "," << y << "," << z;
                if (grid.ownBuckets()) {
                  const auto own = grid.CellIds(x, y, z);
                  EXPECT_EQ(std::count(own.begin(), own.end(), id), covers ? 1 : 0) << id;
                }
              } else if (covers) {
                EXPECT_GE(listed, 1) << id << " at " << x << "," << y << "," << z;
              }
            }
          }
      // A cell far outside all of them (past the block of a dense grid) lists none as its own.
      for (const SpatialHash::Entry& e : grid.Bucket(2000000, -2000000, 5))
        EXPECT_FALSE(e.x0 == 2000000 && e.y0 == -2000000 && e.z0 == 5) << e.id;
    }
  }
}

// The cell size given the last median answers exactly as worked out afresh, whether that median
// is still the one, has moved up or down by a hair, is gone, or the sizes hold NaNs; and it
// hands back the median it used.
TEST(SpatialHash, CellSizeFromTheLastMedianIsTheFreshOne) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  auto cube = [](float edge) { return Aabb{{0, 0, 0}, {edge, edge * 0.5f, edge * 0.25f}}; };
  const float a = 0.8f, up = std::nextafter(a, 2.0f), down = std::nextafter(a, 0.0f);
  struct Case {
    std::vector<float> edges;
    float last;
  };
  const Case cases[] = {
      {{a, a, a, 2, 2, down, up}, a},          // still the median
      {{a, up, up, 2, down}, a},               // moved up a hair
      {{down, down, down, down, a, 2, 2}, a},  // moved down a hair
      {{a, 2, 2, 2, 2}, a},                    // now far below the middle
      {{1, 2, 3, 4}, nan},                     // none known yet
      {{a, a, nan, a, 2}, a},                  // a NaN among the sizes
      {{}, a},                                 // nothing at all
  };
  std::vector<float> scratch;
  for (const Case& c : cases) {
    std::vector<Aabb> boxes;
    std::vector<std::uint32_t> ids;
    for (float edge : c.edges) {
      ids.push_back(std::uint32_t(boxes.size()));
      boxes.push_back(cube(edge));
    }
    const float fresh = SuggestCellSize(boxes, ids, scratch);
    float median = c.last;
    EXPECT_EQ(SuggestCellSize(boxes, ids, scratch, median), fresh);
    if (!c.edges.empty()) {
      float again = median;
      EXPECT_EQ(SuggestCellSize(boxes, ids, scratch, again), fresh);
      EXPECT_TRUE(again == median || (std::isnan(again) && std::isnan(median)));
    }
  }
}

}  // namespace
}  // namespace engine
