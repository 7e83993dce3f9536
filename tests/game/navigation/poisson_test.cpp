/*
 * Checks the Poisson disc sampler in three ways: by the properties its points must have, by
 * comparison with a plainer implementation, and by pinned results. Sampling draws from the
 * engine's global random sequence, so the tests that look at particular points set its seed just
 * before each run. Two of them also look at the sequence afterwards, because a change in the
 * number of draws would disturb whatever draws next even if the points stayed the same.
 */
#include "game/navigation/poisson_disc_sampling.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/random.h"
#include "tests/game/navigation/as_written/poisson_as_written.h"
#include "tests/game/navigation/log_capture.h"

namespace crowdpull {
namespace {

using engine::Vector2;

TEST(PoissonDiscSampling, PointsKeepTheirSpacingInsideTheRegionAndTheDisc) {
  struct Case {
    float radius;
    Vector2 size;
  } cases[] = {{1, {20, 20}}, {0.7f, {30, 12}}, {2.5f, {12, 40}}};
  for (const Case& c : cases) {
    engine::Random::InitState(3);
    const auto points = PoissonDiscSampling::GeneratePoints(c.radius, c.size, 0);
    // Without a minimum count, an empty result would pass the loops below.
    ASSERT_GT(points.size(), 10u);
    const Vector2 centre = c.size / 2;
    for (size_t i = 0; i < points.size(); ++i) {
      const Vector2 p = points[i];
      EXPECT_TRUE(p.x >= 0 && p.x < c.size.x && p.y >= 0 && p.y < c.size.y) << p;
      // The disc's radius is half the width, whatever the height: a 12 by 40 region has radius 6
      // around (6, 20), so its points stay between y = 14 and y = 26.
      EXPECT_LE(Vector2::Distance(p, centre), c.size.x / 2 + 1e-4f) << p;
      for (size_t j = i + 1; j < points.size(); ++j) {
        const float dx = p.x - points[j].x, dy = p.y - points[j].y;
        ASSERT_GE(dx * dx + dy * dy, c.radius * c.radius) << i << " " << j;
      }
    }
  }
}

TEST(PoissonDiscSampling, ZeroTriesAndBadArguments) {
  EXPECT_TRUE(PoissonDiscSampling::GeneratePoints(1, {10, 10}, 0, 0).empty());
  EXPECT_TRUE(PoissonDiscSampling::GeneratePoints(1, {10, 10}, 0, -4).empty());
  EXPECT_TRUE(PoissonDiscSampling::GeneratePoints(1, {0, 0}, 0).empty());
  for (float radius : {0.0f, -1.0f, std::nanf("")}) {
    // A new capture for each radius, so that an earlier radius's message cannot satisfy this
    // check.
    nav_test::LogCapture errors(engine::LogType::Error);
    EXPECT_TRUE(PoissonDiscSampling::GeneratePoints(radius, {10, 10}, 0).empty());
    EXPECT_TRUE(errors.Mentions("radius")) << radius;
  }
  nav_test::LogCapture errors(engine::LogType::Error);
  // With cells of radius / sqrt(2), as in the next test, each side would need about 1.4e8 cells,
  // or 2e16 in all, so the call has to refuse before it allocates a grid.
  EXPECT_TRUE(PoissonDiscSampling::GeneratePoints(1e-4f, {1e4f, 1e4f}, 0).empty());
  EXPECT_TRUE(errors.Mentions("too many cells"));
}

TEST(PoissonDiscSampling, IsValidTestsTheRegionFirstAndSpacingStrictly) {
  // The cell's diagonal equals the radius, so one cell never needs to hold two points. Here a side
  // is about 1.414, and 10 / 1.414 = 7.07 makes 8 cells each way.
  const float radius = 2, cellSize = radius / 1.4142135f;
  const Vector2 size(10, 10);
  std::vector<std::vector<int>> grid(8, std::vector<int>(8, 0));
  const std::vector<Vector2> points{{5, 5}};
  // The entry is the point's index plus one, since 0 marks an empty cell; (5, 5) falls in cell
  // [3][3].
  grid[size_t(5 / cellSize)][size_t(5 / cellSize)] = 1;
  // The two outside candidates are far from the only point and still truncate to cells within the
  // grid (10 gives 7, -0.01 gives 0), so only the region test can reject them.
  struct Case {
    Vector2 candidate;
    bool valid;
  } cases[] = {
      {{7, 5}, true},      // exactly radius away
      {{6.9f, 5}, false},  // closer
      {{10, 1}, false},    // x at the region's size
      {{1, -0.01f}, false}, {{0, 0}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PoissonDiscSampling::IsValid(c.candidate, size, cellSize, radius, points, grid),
              c.valid)
        << c.candidate;
}

// The counting version against the method as first written: the same draws give the same points.
TEST(PoissonDiscSampling, MatchesTheMethodAsWritten) {
  struct Case {
    float radius;
    Vector2 size;
    int tries;
  } cases[] = {{1, {25, 25}, 30},          {0.5f, {9, 17}, 5},  {3, {60, 20}, 1},
               {1.3f, {14.2f, 14.2f}, 12}, {1, {400, 6}, 30},   {40, {300, 300}, 30},
               {0.1f, {3, 3}, 30},         {2, {120, 120}, 30}, {1, {10, 100000}, 30},
               {0.3f, {4, 40000}, 30}};
  for (unsigned seed = 1; seed <= 6; ++seed) {
    for (const Case& c : cases) {
      engine::Random::InitState(seed);
      const auto fast = PoissonDiscSampling::GeneratePoints(c.radius, c.size, 0, c.tries);
      const auto after = engine::Random::state();
      // Back to the same seed, so both versions start from an identical sequence.
      engine::Random::InitState(seed);
      const auto plain = GeneratePointsAsWritten(c.radius, c.size, c.tries);
      const auto afterPlain = engine::Random::state();
      // Equal sizes must be certain before the loop indexes both lists.
      ASSERT_EQ(fast.size(), plain.size()) << seed << " r " << c.radius;
      for (size_t i = 0; i < fast.size(); ++i) {
        // Exact equality is intended: the same draws through the same arithmetic leave no rounding
        // difference to allow for.
        ASSERT_EQ(fast[i].x, plain[i].x) << i;
        ASSERT_EQ(fast[i].y, plain[i].y) << i;
      }
      EXPECT_EQ(after.s0, afterPlain.s0);
      EXPECT_EQ(after.s3, afterPlain.s3);
    }
  }
}

// FNV-1a over the bit patterns of the points' coordinates, in order.
std::uint64_t Fingerprint(const std::vector<Vector2>& points) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  auto add = [&h](float v) {
    std::uint32_t bits;
    // Copying the bits makes the hash stricter than ==, as 0.0 and -0.0 differ here. The shifts
    // take the low byte first on any platform.
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 4; ++i) h = (h ^ ((bits >> (8 * i)) & 0xffu)) * 0x100000001b3ull;
  };
  for (const Vector2& p : points) {
    add(p.x);
    add(p.y);
  }
  return h;
}

// The points and the draws are pinned, not only equal to another version's: the same seed gives
// the same points, in the same order, and leaves the random sequence at the same place.
TEST(PoissonDiscSampling, SeedsKeepTheirPoints) {
  struct Case {
    unsigned seed;
    float radius;
    Vector2 size;
    int tries;
    size_t count;
    std::uint64_t fingerprint;
    std::uint32_t nextDraw;  // the sequence's next number afterwards
  } cases[] = {
      {1, 4, {800, 800}, 30, 19798, 0xbcdc5cb8f485719bull, 0xe5990582u},
      {2, 4, {800, 800}, 30, 19716, 0x43c09441c3c76a97ull, 0x981409d9u},
      {7, 4, {200, 200}, 30, 1259, 0x6f22315526b368c2ull, 0x66e17b8fu},
      {3, 1, {25, 40}, 5, 272, 0x4eccc000f7f5a19eull, 0xf86994f5u},
      {11, 2.5f, {90, 60}, 1, 214, 0xf1ab069698b91e25ull, 0xe0bc3072u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    engine::Random::InitState(c.seed);
    const auto points = PoissonDiscSampling::GeneratePoints(c.radius, c.size, 0, c.tries);
    // Drawn straight after sampling, before anything else can advance the sequence; one draw more
    // or fewer in the sampler would change this number.
    const std::uint32_t next = engine::Random::NextUInt();
    EXPECT_EQ(points.size(), c.count);
    EXPECT_EQ(Fingerprint(points), c.fingerprint);
    EXPECT_EQ(next, c.nextDraw);
  }
}

}  // namespace
}  // namespace crowdpull
