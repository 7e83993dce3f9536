#include "game/navigation/poisson_disc_sampling.h"

#include <gtest/gtest.h>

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
    ASSERT_GT(points.size(), 10u);
    const Vector2 centre = c.size / 2;
    for (size_t i = 0; i < points.size(); ++i) {
      const Vector2 p = points[i];
      EXPECT_TRUE(p.x >= 0 && p.x < c.size.x && p.y >= 0 && p.y < c.size.y) << p;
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
    nav_test::LogCapture errors(engine::LogType::Error);
    EXPECT_TRUE(PoissonDiscSampling::GeneratePoints(radius, {10, 10}, 0).empty());
    EXPECT_TRUE(errors.Mentions("radius")) << radius;
  }
  nav_test::LogCapture errors(engine::LogType::Error);
  EXPECT_TRUE(PoissonDiscSampling::GeneratePoints(1e-4f, {1e4f, 1e4f}, 0).empty());
  EXPECT_TRUE(errors.Mentions("too many cells"));
}

TEST(PoissonDiscSampling, IsValidTestsTheRegionFirstAndSpacingStrictly) {
  const float radius = 2, cellSize = radius / 1.4142135f;
  const Vector2 size(10, 10);
  std::vector<std::vector<int>> grid(8, std::vector<int>(8, 0));
  const std::vector<Vector2> points{{5, 5}};
  grid[size_t(5 / cellSize)][size_t(5 / cellSize)] = 1;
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
  } cases[] = {{1, {25, 25}, 30}, {0.5f, {9, 17}, 5}, {3, {60, 20}, 1}, {1.3f, {14.2f, 14.2f}, 12}};
  for (unsigned seed = 1; seed <= 6; ++seed) {
    for (const Case& c : cases) {
      engine::Random::InitState(seed);
      const auto fast = PoissonDiscSampling::GeneratePoints(c.radius, c.size, 0, c.tries);
      const auto after = engine::Random::state();
      engine::Random::InitState(seed);
      const auto plain = GeneratePointsAsWritten(c.radius, c.size, c.tries);
      const auto afterPlain = engine::Random::state();
      ASSERT_EQ(fast.size(), plain.size()) << seed << " r " << c.radius;
      for (size_t i = 0; i < fast.size(); ++i) {
        ASSERT_EQ(fast[i].x, plain[i].x) << i;
        ASSERT_EQ(fast[i].y, plain[i].y) << i;
      }
      EXPECT_EQ(after.s0, afterPlain.s0);
      EXPECT_EQ(after.s3, afterPlain.s3);
    }
  }
}

}  // namespace
}  // namespace crowdpull
