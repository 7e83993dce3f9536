/*
 * Checks the scalar helpers: clamping, interpolation, rounding, angles, damping, powers of two,
 * the gamma curve and noise. Most tests compare fixed inputs with exact or nearly exact results,
 * with the edge cases placed beside the ordinary ones. The damping and noise tests instead run a
 * loop and check properties that must hold throughout, such as never passing the target or leaving
 * 0 to 1. No state passes from one test to another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/mathf.h"

namespace engine::mathf {
namespace {

TEST(Mathf, ClampLerpAndInverseLerp) {
  EXPECT_EQ(Clamp(5.0f, 0.0f, 3.0f), 3.0f);
  EXPECT_EQ(Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
  EXPECT_EQ(Clamp(7, 1, 5), 5);
  EXPECT_EQ(Clamp01(1.5f), 1.0f);
  EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 3.0f), 4.0f);
  EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
  EXPECT_FLOAT_EQ(LerpUnclamped(2.0f, 4.0f, 3.0f), 8.0f);
  EXPECT_FLOAT_EQ(InverseLerp(2.0f, 4.0f, 3.5f), 0.75f);
  // A reversed range still works: (3.5 - 4) / (2 - 4) is 0.25.
  EXPECT_FLOAT_EQ(InverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
  EXPECT_FLOAT_EQ(InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
  // A range of zero width gives 0 instead of dividing by zero.
  EXPECT_FLOAT_EQ(InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
}

TEST(Mathf, RoundingHalvesGoToEven) {
  struct Case {
    float v;
    int round, floor, ceil;
  };
  const Case cases[] = {
      {2.5f, 2, 2, 3}, {3.5f, 4, 3, 4}, {-2.5f, -2, -3, -2}, {-1.5f, -2, -2, -1}, {0.5f, 0, 0, 1},
      {2.4f, 2, 2, 3}, {2.6f, 3, 2, 3}, {-2.6f, -3, -3, -2}, {-0.4f, 0, -1, 0},   {7.0f, 7, 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(RoundToInt(c.v), c.round);
    EXPECT_EQ(FloorToInt(c.v), c.floor);
    EXPECT_EQ(CeilToInt(c.v), c.ceil);
  }
}

TEST(Mathf, SignTreatsZeroAsPositive) {
  EXPECT_EQ(Sign(0.0f), 1.0f);
  EXPECT_EQ(Sign(3.0f), 1.0f);
  EXPECT_EQ(Sign(-0.001f), -1.0f);
}

TEST(Mathf, RepeatPingPongAndAngles) {
  EXPECT_FLOAT_EQ(Repeat(7.0f, 3.0f), 1.0f);
  // Negative input wraps up into the range: -1 + 3 is 2, where fmod would give -1.
  EXPECT_FLOAT_EQ(Repeat(-1.0f, 3.0f), 2.0f);
  // The value rises to 3 and falls back over a period of 6, so 4 gives 3 - 1 = 2 and 7 is the same
  // as 1.
  EXPECT_FLOAT_EQ(PingPong(4.0f, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(PingPong(7.0f, 3.0f), 1.0f);
  EXPECT_FLOAT_EQ(DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(DeltaAngle(10.0f, 350.0f), -20.0f);
  // Both ways round are equally long at a half turn; the positive one is expected.
  EXPECT_FLOAT_EQ(DeltaAngle(0.0f, 180.0f), 180.0f);
  EXPECT_FLOAT_EQ(DeltaAngle(0.0f, 720.0f + 90.0f), 90.0f);
  // The short way round, past 360.
  EXPECT_FLOAT_EQ(LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(LerpAngle(350.0f, 10.0f, 2.0f), 370.0f);
  EXPECT_FLOAT_EQ(MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  // Only 20 degrees remain, less than the step, so the target comes back as it was passed in: 10,
  // not 370.
  EXPECT_FLOAT_EQ(MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(Mathf, MoveTowardsStopsAtTarget) {
  EXPECT_FLOAT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_FLOAT_EQ(MoveTowards(0.0f, 10.0f, 30.0f), 10.0f);
  EXPECT_FLOAT_EQ(MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
  // A negative step moves away.
  EXPECT_FLOAT_EQ(MoveTowards(0.0f, 10.0f, -2.0f), -2.0f);
}

TEST(Mathf, SmoothStepHasFlatEnds) {
  EXPECT_FLOAT_EQ(SmoothStep(2.0f, 4.0f, 0.0f), 2.0f);
  EXPECT_FLOAT_EQ(SmoothStep(2.0f, 4.0f, 0.5f), 3.0f);
  EXPECT_FLOAT_EQ(SmoothStep(2.0f, 4.0f, 1.5f), 4.0f);
  // The curve 3t² - 2t³ lies below the straight line early and above it late: 0.028 at 0.1 and
  // 0.972 at 0.9.
  EXPECT_LT(SmoothStep(0.0f, 1.0f, 0.1f), 0.1f);
  EXPECT_GT(SmoothStep(0.0f, 1.0f, 0.9f), 0.9f);
}

TEST(Mathf, SmoothDampApproachesWithoutOvershoot) {
  float current = 0.0f;
  float velocity = 0.0f;
  float previous = current;
  for (int i = 0; i < 300; ++i) {
    // The velocity is updated by the call and must be handed back on the next one, since it
    // carries the motion from frame to frame.
    current = SmoothDamp(current, 10.0f, velocity, 0.3f, kInfinity, 1.0f / 60.0f);
    ASSERT_LE(current, 10.0f);
    ASSERT_GE(current, previous);
    previous = current;
  }
  EXPECT_NEAR(current, 10.0f, 1e-3f);

  // Capped speed: one second at 2 units per second covers about 2 units.
  current = 0.0f;
  // A new motion starts from rest; the velocity left from the first loop would distort it.
  velocity = 0.0f;
  for (int i = 0; i < 60; ++i) {
    current = SmoothDamp(current, 100.0f, velocity, 0.1f, 2.0f, 1.0f / 60.0f);
  }
  EXPECT_NEAR(current, 2.0f, 0.2f);

  // Angles take the short way round.
  float angle = 350.0f;
  velocity = 0.0f;
  for (int i = 0; i < 300; ++i) {
    angle = SmoothDampAngle(angle, 10.0f, velocity, 0.2f, kInfinity, 1.0f / 60.0f);
  }
  EXPECT_NEAR(angle, 370.0f, 1e-2f);
}

TEST(Mathf, Approximately) {
  EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_TRUE(Approximately(0.0f, 0.0f));
  EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Approximately(1.0f, 1.001f));
  // The tolerance scales with the values: 0.5 passes at a million, 0.001 fails at 1, and next to
  // zero even 1e-38 is a difference.
  EXPECT_FALSE(Approximately(0.0f, 1e-38f));
}

TEST(Mathf, PowersOfTwo) {
  struct Case {
    int v;
    bool isPow;
    int next, closest;
  };
  // 6 is equally far from 4 and 8 and goes up, as 3 does, while 5 goes down to 4. Zero and
  // negative input gives 1.
  const Case cases[] = {{1, true, 1, 1},        {2, true, 2, 2},  {3, false, 4, 4},
                        {5, false, 8, 4},       {6, false, 8, 8}, {64, true, 64, 64},
                        {100, false, 128, 128}, {0, false, 1, 1}, {-4, false, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(IsPowerOfTwo(c.v), c.isPow);
    EXPECT_EQ(NextPowerOfTwo(c.v), c.next);
    EXPECT_EQ(ClosestPowerOfTwo(c.v), c.closest);
  }
}

TEST(Mathf, GammaCurve) {
  EXPECT_NEAR(GammaToLinearSpace(0.5f), 0.214041f, 1e-5f);
  EXPECT_NEAR(LinearToGammaSpace(0.214041f), 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(GammaToLinearSpace(0.0f), 0.0f);
  EXPECT_NEAR(GammaToLinearSpace(1.0f), 1.0f, 1e-6f);
  for (float v = 0.0f; v <= 1.0f; v += 0.05f) {
    EXPECT_NEAR(LinearToGammaSpace(GammaToLinearSpace(v)), v, 1e-5f) << v;
  }
}

TEST(Mathf, PerlinNoiseIsSmoothBoundedAndVaried) {
  float lo = 1.0f, hi = 0.0f;
  for (int i = 0; i < 400; ++i) {
    const float x = i * 0.137f - 20.0f, y = i * 0.291f + 3.0f;
    const float n = PerlinNoise(x, y);
    ASSERT_GE(n, 0.0f);
    ASSERT_LE(n, 1.0f);
    lo = std::fmin(lo, n);
    hi = std::fmax(hi, n);
    EXPECT_EQ(n, PerlinNoise(x, y));
    EXPECT_LT(std::fabs(PerlinNoise(x + 1e-3f, y) - n), 0.01f);
  }
  // A constant function would pass the checks in the loop, so the samples must also spread.
  EXPECT_GT(hi - lo, 0.3f);
  // Lattice points sit at the mid value.
  EXPECT_FLOAT_EQ(PerlinNoise(3.0f, -7.0f), 0.5f);
}

}  // namespace
}  // namespace engine::mathf
