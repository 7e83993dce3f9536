/*
 * Checks the float vectors in two, three and four dimensions: arithmetic, angles, interpolation,
 * conversions and printing. Their operator== is itself approximate; the first test pins its
 * tolerance, and the vector comparisons by EXPECT_EQ after it rely on that. VecNear with an
 * explicit tolerance takes over where trigonometry or repeated steps may add more error. The
 * literals also fix conventions: which way the axes point, which turns are positive, and which
 * functions clamp their input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "tests/engine/math/near.h"

namespace engine {
namespace {

using testing_math::VecNear;

TEST(VectorEquality, ToleranceIsOneHundredThousandth) {
  struct Case {
    float delta;
    bool equal;
  };
  // The cases stay clear of 1e-5 itself: floats near 3 are about 2.4e-7 apart, so 3 + delta is
  // rounded and a case right at the limit would be unreliable.
  const Case cases[] = {{0.0f, true}, {1e-6f, true}, {9e-6f, true}, {2e-5f, false}, {1e-4f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delta);
    EXPECT_EQ(Vector2(1, 2) == Vector2(1 + c.delta, 2), c.equal);
    EXPECT_EQ(Vector3(1, 2, 3) == Vector3(1, 2, 3 + c.delta), c.equal);
    // Subtracts the delta, so a comparison that forgot the absolute value would be caught.
    EXPECT_EQ(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4 - c.delta), c.equal);
    EXPECT_EQ(Vector3(1, 2, 3) != Vector3(1, 2, 3 + c.delta), !c.equal);
  }
}

TEST(Vector3, ConstantsFollowLeftHandedYUp) {
  EXPECT_EQ(Vector3::forward(), Vector3(0, 0, 1));
  EXPECT_EQ(Vector3::back(), Vector3(0, 0, -1));
  EXPECT_EQ(Vector3::up(), Vector3(0, 1, 0));
  EXPECT_EQ(Vector3::right(), Vector3(1, 0, 0));
  EXPECT_EQ(Vector3::left() + Vector3::down(), Vector3(-1, -1, 0));
  EXPECT_EQ(Vector3::one() - Vector3::zero(), Vector3(1, 1, 1));
  // Two-argument construction leaves z at zero.
  EXPECT_EQ(Vector3(4, 5).z, 0.0f);
}

TEST(Vector3, ArithmeticAndIndexing) {
  Vector3 v{1, 2, 3};
  EXPECT_EQ(v + Vector3(1, 1, 1), Vector3(2, 3, 4));
  EXPECT_EQ(v - Vector3(1, 1, 1), Vector3(0, 1, 2));
  EXPECT_EQ(-v, Vector3(-1, -2, -3));
  EXPECT_EQ(v * 2.0f, Vector3(2, 4, 6));
  EXPECT_EQ(2.0f * v, Vector3(2, 4, 6));
  EXPECT_EQ(v / 2.0f, Vector3(0.5f, 1, 1.5f));
  EXPECT_EQ(Vector3::Scale(v, Vector3(2, 3, 4)), Vector3(2, 6, 12));
  // The four steps give (2, 2, 3), (2, 1, 3), (4, 2, 6) and finally (1, 0.5, 1.5).
  v += Vector3(1, 0, 0);
  v -= Vector3(0, 1, 0);
  v *= 2.0f;
  v /= 4.0f;
  EXPECT_EQ(v, Vector3(1, 0.5f, 1.5f));
  v[2] = 9.0f;
  EXPECT_EQ(v[0], 1.0f);
  EXPECT_EQ(v.z, 9.0f);
  // Valid indices are 0 to 2. The negative index below covers a check that tests only the upper
  // end.
  EXPECT_THROW(v[3], std::out_of_range);
  EXPECT_THROW(v[-1], std::out_of_range);
  EXPECT_EQ(Vector3::Min({1, 5, -2}, {3, 0, -1}), Vector3(1, 0, -2));
  EXPECT_EQ(Vector3::Max({1, 5, -2}, {3, 0, -1}), Vector3(3, 5, -1));
}

TEST(Vector3, MagnitudeAndNormalization) {
  EXPECT_FLOAT_EQ(Vector3(3, 4, 12).magnitude(), 13.0f);
  EXPECT_FLOAT_EQ(Vector3(3, 4, 12).sqrMagnitude(), 169.0f);
  EXPECT_EQ(Vector3(0, 3, 4).normalized(), Vector3(0, 0.6f, 0.8f));
  // Too short to have a direction.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
  // Only just above the cutoff, yet the result has full unit length.
  EXPECT_EQ(Vector3(2e-5f, 0, 0).normalized(), Vector3::right());
  Vector3 v{0, -5, 0};
  v.Normalize();
  EXPECT_EQ(v, Vector3::down());
  // The points differ by (0, 3, 4), hence a length of 5.
  EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
}

TEST(Vector3, CrossIsLeftHandedSameFormula) {
  // Going round the cycle right, up, forward, two neighbours in order give the third. Swapping the
  // operands would negate the result.
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
  EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
  // Component by component: 2 * 6 - 3 * 5 = -3, 3 * 4 - 1 * 6 = 6 and 1 * 5 - 2 * 4 = -3.
  EXPECT_EQ(Vector3::Cross({1, 2, 3}, {4, 5, 6}), Vector3(-3, 6, -3));
  EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, 5, 6}), 32.0f);
}

TEST(Vector3, AnglesInDegrees) {
  struct Case {
    Vector3 a, b;
    float angle;
  };
  // A zero vector has no direction and must give 0 rather than NaN. The 1e-3 slope probes small
  // angles, where an arc cosine of a float dot product loses precision. In the last case the
  // cosine is -2 / (2 * 2) = -0.5, hence 120 degrees.
  const Case cases[] = {
      {Vector3::right(), Vector3::up(), 90.0f},  {Vector3::right(), Vector3::left(), 180.0f},
      {Vector3::forward(), {0, 0, 7}, 0.0f},     {{1, 1, 0}, Vector3::right(), 45.0f},
      {Vector3::zero(), Vector3::right(), 0.0f}, {{1, 0, 0}, {1, 1e-3f, 0}, 0.0572958f},
      {{2, 0, 0}, {-1, 0, 1.7320508f}, 120.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << " " << c.b);
    EXPECT_NEAR(Vector3::Angle(c.a, c.b), c.angle, 1e-4f);
    // The unsigned angle must not depend on the order of its arguments.
    EXPECT_NEAR(Vector3::Angle(c.b, c.a), c.angle, 1e-4f);
  }
  // Forward to right is a positive turn about up, like Euler(0, 90, 0).
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90, 1e-4);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::up()), -90, 1e-4);
  // Turning the axis over flips the sign: the same turn was -90 about up.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::down()), 90,
              1e-4);
}

TEST(Vector3, ProjectionAndReflection) {
  // Only the direction of the second vector matters: its length of 2 does not scale the result.
  EXPECT_EQ(Vector3::Project({3, 4, 5}, {0, 2, 0}), Vector3(0, 4, 0));
  // Projecting onto a zero vector would divide by its squared length of 0, so zero is the defined
  // result.
  EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::zero()), Vector3::zero());
  EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, {0, 3, 0}), Vector3(3, 0, 5));
  // v - 2 * Dot(v, n) * n: the dot product is -1, so y goes from -1 to 1.
  EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
  EXPECT_EQ(Vector3::Reflect({1, -1, 2}, Vector3::right()), Vector3(-1, -1, 2));
  Vector3 n{0, 5, 0}, t{1, 1, 0};
  // Both arguments are changed in place. n is scaled to unit length, then t loses its part along
  // n, going from (1, 1, 0) to (1, 0, 0).
  Vector3::OrthoNormalize(n, t);
  EXPECT_EQ(n, Vector3::up());
  EXPECT_EQ(t, Vector3::right());
}

TEST(Vector3, LerpAndMoveTowardsClamp) {
  const Vector3 a{0, 0, 0}, b{10, -20, 4};
  EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(5, -10, 2));
  // Lerp limits the factor to 0 through 1, so -1 gives a and 2 gives b, while LerpUnclamped
  // extrapolates.
  EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
  EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(20, -40, 8));
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 3), Vector3(0, 0, 3));
  // A step longer than the remaining distance lands on the target instead of passing it.
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 30), Vector3(0, 0, 10));
  // A negative step moves directly away from the target.
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, -1), Vector3(0, 0, -1));
  // A length of 50 is cut to 5 by scaling with 0.1; a vector already within the limit, as in the
  // next line, is left alone.
  EXPECT_EQ(Vector3::ClampMagnitude({0, 30, 40}, 5), Vector3(0, 3, 4));
  EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 4}, 10), Vector3(0, 3, 4));
}

TEST(Vector3, SlerpTurnsDirectionAndBlendsLength) {
  const Vector3 a = Vector3::right() * 1.0f;
  const Vector3 b = Vector3::forward() * 3.0f;
  const float s = std::sqrt(0.5f);
  // Halfway, the direction has turned 45 degrees and the length lies midway between 1 and 3, hence
  // the factor 2.
  EXPECT_TRUE(VecNear(Vector3::Slerp(a, b, 0.5f), Vector3(s, 0, s) * 2.0f, 1e-5f));
  // Factors outside 0 to 1 stop at the ends. The unclamped call further down, with factor 2, turns
  // twice 90 degrees to the left and reaches length 1 + 2 * 2 = 5.
  EXPECT_TRUE(VecNear(Vector3::Slerp(a, b, -3.0f), a, 1e-5f));
  EXPECT_TRUE(VecNear(Vector3::Slerp(a, b, 4.0f), b, 1e-5f));
  // Unclamped keeps turning along the same circle and extrapolates the length.
  EXPECT_TRUE(VecNear(Vector3::SlerpUnclamped(a, b, 2.0f), Vector3::left() * 5.0f, 1e-4f));
  // Opposite directions pass through some perpendicular direction.
  const Vector3 mid = Vector3::Slerp(Vector3::up(), Vector3::down() * 3.0f, 0.5f);
  // Opposite vectors do not define a plane to turn in, so the test accepts any perpendicular and
  // checks only the length and the right angle.
  EXPECT_NEAR(mid.magnitude(), 2.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Dot(mid, Vector3::up()), 0.0f, 1e-5f);
  // A zero end degenerates to a straight blend.
  EXPECT_EQ(Vector3::Slerp(Vector3::zero(), {0, 4, 0}, 0.25f), Vector3(0, 1, 0));
}

TEST(Vector3, RotateTowardsNeverOvershoots) {
  const Vector3 target = Vector3::forward() * 4.0f;
  Vector3 v = Vector3::right() * 2.0f;
  // RotateTowards takes radians while Angle returns degrees, hence the conversion here and the
  // plain 10 below.
  const float step = 10.0f * mathf::kDeg2Rad;
  float previousAngle = Vector3::Angle(v, target);
  // The 90 degree turn needs 9 steps and the length needs 8 to grow from 2 to 4 by 0.25, so the
  // remaining passes check that v stays on the target.
  for (int i = 0; i < 20; ++i) {
    v = Vector3::RotateTowards(v, target, step, 0.25f);
    const float angle = Vector3::Angle(v, target);
    EXPECT_NEAR(angle, mathf::Max(0.0f, previousAngle - 10.0f), 1e-3f);
    // Stays in the plane of the two vectors.
    EXPECT_NEAR(v.y, 0.0f, 1e-5f);
    previousAngle = angle;
  }
  EXPECT_TRUE(VecNear(v, target, 1e-5f));
  // Length moves by at most the magnitude step.
  EXPECT_NEAR(Vector3::RotateTowards({2, 0, 0}, {0, 0, 4}, 0.1f, 0.5f).magnitude(), 2.5f, 1e-5f);
  // A big step lands exactly on the target.
  EXPECT_TRUE(VecNear(Vector3::RotateTowards({2, 0, 0}, {0, 0, 4}, 10.0f, 10.0f), target, 1e-5f));
}

TEST(Vector3, SmoothDampSettlesOnTarget) {
  Vector3 v{0, 0, 0};
  // SmoothDamp carries its speed from call to call in this variable, so it must live outside the
  // loop.
  Vector3 velocity;
  const Vector3 target{3, -4, 12};
  for (int i = 0; i < 300; ++i) {
    // 300 steps of 1/60 second make 5 seconds, 20 times the smoothing time of 0.25; the infinite
    // limit leaves the speed uncapped.
    v = Vector3::SmoothDamp(v, target, velocity, 0.25f, mathf::kInfinity, 1.0f / 60.0f);
    // The target has length 13, so a larger projection onto its direction means an overshoot.
    // ASSERT ends the test at the first one instead of repeating the failure.
    ASSERT_LE(Vector3::Dot(v, target.normalized()), 13.0f + 1e-4f);
  }
  EXPECT_TRUE(VecNear(v, target, 1e-3f));
}

TEST(Vector2, OperationsAndAngles) {
  EXPECT_EQ(Vector2(1, 2) * Vector2(3, 4), Vector2(3, 8));
  EXPECT_EQ(Vector2(3, 8) / Vector2(3, 4), Vector2(1, 2));
  EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
  // Turning from right to up is positive, the same sense in which Perpendicular turns.
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);
  EXPECT_NEAR(Vector2::Angle({1, 1}, {-1, 1}), 90.0f, 1e-4f);
  EXPECT_EQ(Vector2::Reflect({1, -1}, Vector2::up()), Vector2(1, 1));
  EXPECT_EQ(Vector2(3, 4).normalized(), Vector2(0.6f, 0.8f));
  // The full way is 5 long, so a step of 2.5 stops at its midpoint.
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 2.5f), Vector2(1.5f, 2.0f));
  EXPECT_EQ(Vector2::Lerp({0, 0}, {3, 4}, 7.0f), Vector2(3, 4));
  EXPECT_THROW(Vector2(1, 2)[2], std::out_of_range);
}

TEST(Vector4, OperationsAndConversions) {
  const Vector4 v{1, 2, 3, 4};
  EXPECT_FLOAT_EQ(Vector4::Dot(v, v), 30.0f);
  EXPECT_EQ(Vector4::Lerp(v, Vector4::zero(), 0.5f), Vector4(0.5f, 1, 1.5f, 2));
  EXPECT_EQ(v.xyz(), Vector3(1, 2, 3));
  EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1.0f), Vector4(1, 2, 3, 1));
  EXPECT_EQ(Vector4(1, 2), Vector4(1, 2, 0, 0));
  EXPECT_FLOAT_EQ(Vector4(2, 0, 0, 0).normalized().x, 1.0f);
  EXPECT_EQ(v[3], 4.0f);
}

TEST(VectorConversions, TwoAndThreeDimensions) {
  const Vector3 fromTwo(Vector2(1, 2));
  EXPECT_EQ(fromTwo, Vector3(1, 2, 0));
  EXPECT_EQ(static_cast<Vector2>(Vector3(1, 2, 3)), Vector2(1, 2));
  EXPECT_EQ(ToVector3(Vector2(5, 6)), Vector3(5, 6, 0));
  EXPECT_EQ(ToVector2(Vector3(5, 6, 7)), Vector2(5, 6));
  // The XZ pair treats the vector as a ground position: z becomes the 2D y and the height is
  // dropped. ToVector3XZ takes the height back as its second argument.
  EXPECT_EQ(ToVector2XZ(Vector3(5, 6, 7)), Vector2(5, 7));
  EXPECT_EQ(ToVector3XZ(Vector2(5, 7), 2.0f), Vector3(5, 2, 7));
}

TEST(VectorPrinting, ReadableForTestFailures) {
  std::ostringstream os;
  os << Vector3(1, 2.5f, -3) << ' ' << Vector2(0, 1) << ' ' << Vector4(1, 2, 3, 4);
  // Default stream formatting drops trailing zeros, so 1.0f prints as 1.
  EXPECT_EQ(os.str(), "(1, 2.5, -3) (0, 1) (1, 2, 3, 4)");
}

}  // namespace
}  // namespace engine
