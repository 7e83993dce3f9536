/*
 * Checks the rotation type: Euler angles in and out, building from directions or an axis,
 * composition, comparison and interpolation. The Euler tests come first and fix the convention, z
 * then x then y, which later tests use to write their expected rotations. Two facts shape the
 * checks: q and -q are the same rotation, and many Euler triples name one rotation. Rotations are
 * therefore mostly compared with RotNear, which ignores the sign, or by what they do to vectors,
 * and angles are compared on the circle. The random inputs use a fixed seed, and no state is
 * shared between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/math/quaternion.h"
#include "tests/engine/math/near.h"

namespace engine {
namespace {

using testing_math::AngleNear;
using testing_math::RotNear;
using testing_math::VecNear;

TEST(QuaternionEuler, RotatesVectorsByTable) {
  struct Case {
    Vector3 euler, input, output;
  };
  // The axes are right = +x, up = +y and forward = +z, left-handed: a positive turn about y takes
  // forward to right, and a positive turn about x takes forward down.
  const Case cases[] = {
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},
      {{0, -90, 0}, Vector3::forward(), Vector3::left()},
      {{0, 180, 0}, Vector3::forward(), Vector3::back()},
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},
      {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
      {{90, 0, 0}, Vector3::up(), Vector3::forward()},
      {{0, 0, 90}, Vector3::right(), Vector3::up()},
      {{0, 0, 90}, Vector3::up(), Vector3::left()},
      {{0, 90, 0}, Vector3::right(), Vector3::back()},
      // z first, then x, then y: right -> up (z) -> forward (x) -> right (y).
      {{90, 90, 90}, Vector3::right(), Vector3::right()},
      // forward stays under z, goes down under x, stays down under y.
      {{90, 90, 90}, Vector3::forward(), Vector3::down()},
      {{0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Euler" << c.euler << " * " << c.input);
    EXPECT_TRUE(VecNear(Quaternion::Euler(c.euler) * c.input, c.output, 1e-5f));
    // The overload taking three floats must agree with the one taking a vector.
    EXPECT_TRUE(
        VecNear(Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z) * c.input, c.output, 1e-5f));
  }
}

TEST(QuaternionEuler, AppliesZThenXThenY) {
  const float x = 30, y = 40, z = 50;
  const Quaternion qx = Quaternion::AngleAxis(x, Vector3::right());
  const Quaternion qy = Quaternion::AngleAxis(y, Vector3::up());
  const Quaternion qz = Quaternion::AngleAxis(z, Vector3::forward());
  const Quaternion q = Quaternion::Euler(x, y, z);
  // A product applies its right-hand factor first, so qz, on the right, turns the vector before qx
  // and qy.
  EXPECT_TRUE(RotNear(q, qy * qx * qz, 1e-4f));
  // The reverse order must be more than a degree away, which shows that these angles can tell the
  // two orders apart.
  EXPECT_FALSE(RotNear(q, qz * qx * qy, 1.0f));
  const Vector3 v{0.3f, -1.2f, 2.0f};
  EXPECT_TRUE(VecNear(q * v, qy * (qx * (qz * v)), 1e-5f));
}

TEST(QuaternionEuler, ReadsBackInZeroTo360) {
  struct Case {
    Vector3 in, out;
    // In degrees; the cases at x = 90 and x = -90 are given more room, up to 0.02.
    float tolerance;
  };
  // Whole turns drop out and negative angles move up by 360: 725 reads as 5 and -30 as 330. For x
  // = 120 the equivalent is 180 - 120 = 60 with y and z each turned by 180. At x = 90 with y = 30
  // and z = 10, only 30 - 10 = 20 survives, as y; at x = -90 it is 30 + 10 = 40.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}, 1e-4f},
      {{-90, 0, 0}, {270, 0, 0}, 1e-2f},
      {{0, -90, 0}, {0, 270, 0}, 1e-4f},
      {{0, 0, -45}, {0, 0, 315}, 1e-4f},
      {{10, 20, 30}, {10, 20, 30}, 1e-3f},
      {{-10, -20, -30}, {350, 340, 330}, 1e-3f},
      {{370, 725, -30}, {10, 5, 330}, 1e-3f},
      {{0, 360, 0}, {0, 0, 0}, 1e-4f},
      {{45, 180, 0}, {45, 180, 0}, 1e-3f},
      // x beyond 90 reads back as the equivalent rotation with x in [-90, 90].
      {{180, 0, 0}, {0, 180, 180}, 1e-3f},
      {{120, 0, 0}, {60, 180, 180}, 1e-3f},
      // Gimbal lock: only y - z (x = 90) or y + z (x = 270) is defined and z reads back as 0.
      {{90, 30, 0}, {90, 30, 0}, 2e-2f},
      {{90, 30, 10}, {90, 20, 0}, 2e-2f},
      {{-90, 30, 10}, {270, 40, 0}, 2e-2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Euler" << c.in);
    const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      // The range is half open: a full turn has to read as 0, not 360.
      EXPECT_LT(e[i], 360.0f);
      // Compared on the circle, because rounding may turn an expected 0 into 359.9999, which is
      // just as right.
      EXPECT_TRUE(AngleNear(e[i], c.out[i], c.tolerance)) << "component " << i << " of " << e;
    }
  }
}

TEST(QuaternionEuler, RoundTripsIncludingNearGimbalLock) {
  std::mt19937 rng(1234);
  std::uniform_real_distribution<float> angle(-720.0f, 720.0f);
  std::vector<Vector3> inputs;
  for (int i = 0; i < 500; ++i) inputs.push_back({angle(rng), angle(rng), angle(rng)});
  // These approach both poles, x = 90 and x = 270, from either side and hit them exactly; random
  // angles would hardly ever come this close.
  for (float x : {89.0f, 89.9f, 89.99f, 89.999f, 90.0f, 90.01f, 269.99f, 270.0f, -89.995f}) {
    inputs.push_back({x, 33.0f, -71.0f});
  }
  for (const Vector3& in : inputs) {
    SCOPED_TRACE(::testing::Message() << "Euler" << in);
    const Quaternion q = Quaternion::Euler(in);
    const Vector3 e = q.eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      EXPECT_LT(e[i], 360.0f);
    }
    // The rotations are compared, not the angles, since the triple read back may differ from the
    // input and still mean the same turn.
    EXPECT_TRUE(RotNear(Quaternion::Euler(e), q, 0.05f)) << "read back " << e;
  }
}

TEST(Quaternion, LookRotation) {
  struct Case {
    Vector3 forward, up;
    Quaternion expected;
  };
  // Directions need not have unit length: (1, 0, 1) gives a plain 45 degree turn. With right as
  // the up hint the result is a pure roll of -90, which takes up to right. A zero direction gives
  // identity.
  const Case cases[] = {
      {Vector3::forward(), Vector3::up(), Quaternion::identity()},
      {Vector3::right(), Vector3::up(), Quaternion::Euler(0, 90, 0)},
      {Vector3::back(), Vector3::up(), Quaternion::Euler(0, 180, 0)},
      {{1, 0, 1}, Vector3::up(), Quaternion::Euler(0, 45, 0)},
      {Vector3::down(), Vector3::forward(), Quaternion::Euler(90, 0, 0)},
      {Vector3::forward(), Vector3::right(), Quaternion::Euler(0, 0, -90)},
      // Looking straight along the up hint falls back to the shortest turn from forward.
      {Vector3::up(), Vector3::up(), Quaternion::Euler(-90, 0, 0)},
      {Vector3::down(), Vector3::up(), Quaternion::Euler(90, 0, 0)},
      {Vector3::zero(), Vector3::up(), Quaternion::identity()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "forward " << c.forward << " up " << c.up);
    EXPECT_TRUE(RotNear(Quaternion::LookRotation(c.forward, c.up), c.expected, 1e-3f));
  }
  // In general forward is met exactly and up leans towards the hint.
  const Vector3 f{0.3f, -0.5f, 2.0f}, hint{0.2f, 1.0f, 0.1f};
  const Quaternion q = Quaternion::LookRotation(f, hint);
  EXPECT_TRUE(VecNear(q * Vector3::forward(), f.normalized(), 1e-5f));
  // Right perpendicular to the hint means that up lies in the plane of forward and the hint; the
  // check below then picks the side of that plane nearer the hint.
  EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), hint), 0.0f, 1e-5f);
  EXPECT_GT(Vector3::Dot(q * Vector3::up(), hint), 0.0f);
}

TEST(Quaternion, FromToRotation) {
  // Opposite directions have no single shortest arc, as a half turn about any perpendicular axis
  // will do, so the loop checks where the vector lands and not which quaternion is returned. The
  // last pair is opposite as well, with unequal lengths.
  const Vector3 pairs[][2] = {
      {Vector3::forward(), Vector3::right()},
      {Vector3::up(), Vector3::down()},
      {Vector3::right(), Vector3::left()},
      {{1, 2, 3}, {1, 2, 3}},
      {{1, 2, 3}, {-2, 0.5f, 1}},
      {{0, 0, 5}, {0, 0, -0.1f}},
  };
  for (const auto& p : pairs) {
    SCOPED_TRACE(::testing::Message() << p[0] << " -> " << p[1]);
    const Quaternion q = Quaternion::FromToRotation(p[0], p[1]);
    // A quaternion that is not of unit length would scale the vectors it turns.
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    EXPECT_TRUE(VecNear(q * p[0].normalized(), p[1].normalized(), 1e-5f));
  }
  // The shortest arc: the angle turned equals the angle between the directions.
  EXPECT_NEAR(
      Quaternion::Angle(Quaternion::identity(), Quaternion::FromToRotation({1, 0, 0}, {1, 1, 0})),
      45.0f, 1e-3f);
}

TEST(Quaternion, AngleAxisAndBack) {
  struct Case {
    float angle;
    Vector3 axis;
    float readAngle;
    Vector3 readAxis;
  };
  // The length of the axis does not matter, and the angle reads back as the shorter way round with
  // the axis flipped to match: -60 about right is 60 about left, and 270 about up is 90 about
  // down.
  const Case cases[] = {
      {90, Vector3::up(), 90, Vector3::up()},
      {30, {0, 0, 2}, 30, Vector3::forward()},
      {-60, Vector3::right(), 60, Vector3::left()},
      {270, Vector3::up(), 90, Vector3::down()},
      {179, {1, 1, 0}, 179, Vector3(1, 1, 0).normalized()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.angle << " about " << c.axis);
    const Quaternion q = Quaternion::AngleAxis(c.angle, c.axis);
    float angle = 0.0f;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, c.readAngle, 1e-3f);
    EXPECT_TRUE(VecNear(axis, c.readAxis, 1e-5f));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), c.readAngle, 1e-3f);
  }
  // No axis means no turn, instead of a division by a zero length.
  EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, AngleBetweenRotations) {
  const Quaternion a = Quaternion::Euler(10, 20, 30);
  // Whatever the axis, a further turn of 25 degrees leaves the two rotations 25 degrees apart.
  const Quaternion b = a * Quaternion::AngleAxis(25, {1, 2, 3});
  EXPECT_NEAR(Quaternion::Angle(a, b), 25.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(b, a), 25.0f, 1e-3f);
  // Small angles are the hard case for precision, since the cosine hardly changes near zero.
  EXPECT_NEAR(Quaternion::Angle(a, a * Quaternion::AngleAxis(0.5f, Vector3::up())), 0.5f, 1e-3f);
  // q and -q are the same rotation.
  const Quaternion neg{-a.x, -a.y, -a.z, -a.w};
  EXPECT_EQ(Quaternion::Angle(a, neg), 0.0f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 180, 0)), 180, 1e-3);
}

TEST(Quaternion, EqualityUsesDotProduct) {
  const Quaternion a = Quaternion::Euler(10, 20, 30);
  // A hundredth of a degree still counts as equal; a whole degree does not.
  EXPECT_EQ(a, Quaternion::Euler(10, 20, 30.01f));
  EXPECT_NE(a, Quaternion::Euler(10, 20, 31));
  const Quaternion neg{-a.x, -a.y, -a.z, -a.w};
  // The dot product of a and -a is -1, so == calls them different although they turn vectors
  // alike. Code that means the rotation needs SameRotation.
  EXPECT_NE(a, neg);
  EXPECT_TRUE(SameRotation(a, neg));
  EXPECT_FALSE(SameRotation(a, Quaternion::Euler(10, 20, 31)));
}

TEST(Quaternion, InverseUndoesAndCompositionOrder) {
  const Quaternion q = Quaternion::Euler(-35, 120, 12);
  const Vector3 v{1, -2, 0.5f};
  EXPECT_TRUE(RotNear(q * Quaternion::Inverse(q), Quaternion::identity(), 1e-4f));
  EXPECT_TRUE(VecNear(Quaternion::Inverse(q) * (q * v), v, 1e-5f));
  const Quaternion p = Quaternion::Euler(5, 6, 70);
  EXPECT_TRUE(VecNear((q * p) * v, q * (p * v), 1e-5f));
  Quaternion r = q;
  // The new factor goes on the right, so p is applied before what r already held.
  r *= p;
  EXPECT_TRUE(RotNear(r, q * p, 1e-4f));
  // A zero quaternion has no direction to keep and becomes identity.
  EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
  // Dividing by the length √8 gives about (0, 0.707, 0, 0.707), the half-angle form of 90 degrees
  // about y.
  EXPECT_TRUE(RotNear(Quaternion(0, 2, 0, 2).normalized(), Quaternion::Euler(0, 90, 0), 1e-4f));
}

TEST(Quaternion, InterpolationClampsAndTakesShortWay) {
  const Quaternion a = Quaternion::identity();
  const Quaternion b = Quaternion::Euler(0, 90, 0);
  using Fn = Quaternion (*)(const Quaternion&, const Quaternion&, float);
  for (Fn f : {Fn{&Quaternion::Slerp}, Fn{&Quaternion::Lerp}}) {
    EXPECT_TRUE(RotNear(f(a, b, -1.0f), a, 1e-4f));
    EXPECT_TRUE(RotNear(f(a, b, 2.0f), b, 1e-4f));
    // At the midpoint both methods agree by symmetry. At 0.3 they differ slightly, so only the
    // unit length is checked there.
    EXPECT_TRUE(RotNear(f(a, b, 0.5f), Quaternion::Euler(0, 45, 0), 1e-3f));
    const Quaternion m = f(a, b, 0.3f);
    EXPECT_NEAR(Quaternion::Dot(m, m), 1.0f, 1e-5f);
    // The negated end is the same rotation: still the 90 degree way, not the 270 one.
    const Quaternion bNeg{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(RotNear(f(a, bNeg, 0.5f), Quaternion::Euler(0, 45, 0), 1e-3f));
  }
  // Slerp keeps constant angular speed; Lerp does not quite.
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, Quaternion::Euler(0, 160, 0), 0.25f)),
              40.0f, 1e-3f);
  // Without clamping, the turn carries on past either end: twice 90 is 180, and minus a half of it
  // is -45.
  EXPECT_TRUE(RotNear(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0), 1e-3f));
  EXPECT_TRUE(
      RotNear(Quaternion::SlerpUnclamped(a, b, -0.5f), Quaternion::Euler(0, -45, 0), 1e-3f));
}

TEST(Quaternion, RotateTowardsNeverOvershoots) {
  const Quaternion target = Quaternion::Euler(20, 100, -30);
  const float total = Quaternion::Angle(Quaternion::identity(), target);
  Quaternion q = Quaternion::identity();
  // The target is about 109.5 degrees away, so 15 steps of 7 cover 105, the 16th arrives, and the
  // last four must stay there.
  for (int i = 1; i <= 20; ++i) {
    q = Quaternion::RotateTowards(q, target, 7.0f);
    EXPECT_NEAR(Quaternion::Angle(q, target), mathf::Max(0.0f, total - 7.0f * i), 2e-3f) << i;
    // Measured from the start, the turn never exceeds the whole way, which would reveal an
    // overshoot.
    EXPECT_LE(Quaternion::Angle(Quaternion::identity(), q), total + 1e-3f);
  }
  EXPECT_EQ(q, target);
  // With nothing left to turn, the target itself must come back.
  EXPECT_EQ(Quaternion::RotateTowards(target, target, 5.0f), target);
}

}  // namespace
}  // namespace engine
