/*
 * Checks the fixed layer table and the seeded random generator. The layer tests look names and
 * indices up in both directions, combine them into bit masks and try values just outside the
 * table. The random tests share one global generator, so each seeds it first and does not depend
 * on what ran before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core_fixture.h"
#include "engine/core/layers.h"
#include "engine/core/random.h"

namespace engine::testing {
namespace {

TEST(LayerMaskTest, NamedLayersAndMasks) {
  struct Case {
    const char* name;
    int layer;
  };
  const Case cases[] = {{"Default", 0},    {"Ignore Raycast", 2}, {"UI", 5},
                        {"Impassible", 8}, {"Terrain", 9},        {"Units", 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
    EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
  }
  EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);  // unnamed layers are not found by ""
  // Valid indices run from 0 to 31, one for each bit of a 32-bit mask, so 32 is the first one
  // outside.
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::GetMask({"Impassible", "Terrain"}), (1 << 8) | (1 << 9));
  // An unknown name adds no bit; its lookup result of -1 must not be used as a shift count.
  EXPECT_EQ(LayerMask::GetMask({"Units", "Nothing"}), 1 << 10);
}

TEST_F(CoreTest, ObjectLayerStaysWithinTheTable) {
  LogCapture log;
  SceneObject* o = world.CreateObject("Obj");
  o->SetLayer(9);
  // Each refused value logs one error and leaves layer 9 in place.
  for (int bad : {-1, 32}) o->SetLayer(bad);
  EXPECT_EQ(o->layer(), 9);
  EXPECT_EQ(log.Of(LogType::Error).size(), 2u);
}

// Reseeds the shared generator, so equal arguments give equal lists whatever was drawn earlier.
std::vector<float> Draws(uint32_t seed, int n) {
  Random::InitState(seed);
  std::vector<float> v;
  for (int i = 0; i < n; ++i) v.push_back(Random::value());
  return v;
}

TEST(RandomTest, SeedDeterminesTheSequence) {
  EXPECT_EQ(Draws(42, 100), Draws(42, 100));
  EXPECT_NE(Draws(42, 100), Draws(43, 100));

  Random::InitState(7);
  // Moves past the seeded start, so that the saved state lies in the middle of a sequence.
  Random::Range(0, 10);
  const Random::State saved = Random::state();
  const int next = Random::Range(0, 1000);
  Random::SetState(saved);
  EXPECT_EQ(Random::Range(0, 1000), next);
}

TEST(RandomTest, IntRangesExcludeTheUpperEnd) {
  Random::InitState(1);
  struct Case {
    int lo, hi;
  };
  for (const Case c : {Case{0, 3}, Case{-5, -2}, Case{1, 2}, Case{-1000000, 1000000}}) {
    SCOPED_TRACE(c.lo);
    // Both start outside the legal draws, so the first draw replaces them: for [0, 3) they begin
    // at 3 and -1.
    int min = c.hi, max = c.lo - 1;
    for (int i = 0; i < 100000; ++i) {
      const int v = Random::Range(c.lo, c.hi);
      min = std::min(min, v);
      max = std::max(max, v);
    }
    EXPECT_GE(min, c.lo);
    EXPECT_LT(max, c.hi);
    // The range of two million values is left out, as 100000 draws cannot be expected to hit its
    // exact ends.
    if (c.hi - c.lo <= 10) {  // both ends of [lo, hi) turn up
      EXPECT_EQ(min, c.lo);
      EXPECT_EQ(max, c.hi - 1);
    }
  }
  // An empty or reversed range gives back its lower end.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomTest, FloatRangesStayWithinBothEnds) {
  Random::InitState(2);
  struct Case {
    float lo, hi;
  };
  for (const Case c : {Case{0, 1}, Case{-2.5f, 4}, Case{10, 10.5f}}) {
    SCOPED_TRACE(c.lo);
    float min = c.hi, max = c.lo;
    // A double, so that rounding over 100000 additions does not blur the mean.
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
      const float v = Random::Range(c.lo, c.hi);
      min = std::min(min, v);
      max = std::max(max, v);
      sum += v;
    }
    EXPECT_GE(min, c.lo);
    EXPECT_LE(max, c.hi);
    const float span = c.hi - c.lo;
    // About 100 of the 100000 draws should fall in the lowest thousandth of the range, so a miss
    // means a skewed generator.
    EXPECT_LT(min - c.lo, span * 1e-3f);  // the whole range is reached
    EXPECT_LT(c.hi - max, span * 1e-3f);
    EXPECT_NEAR(sum / 100000, (c.lo + c.hi) / 2, span * 0.01);
  }
}

}  // namespace
}  // namespace engine::testing
