// Angles on the circle, rotations and transform records.

#include <gtest/gtest.h>

#include <cmath>

#include "game/math/ang.h"
#include "game/math/q.h"
#include "game/math/tf.h"

namespace crowdpull {
namespace {

// Two angle conventions meet here: compass headings start at +y and grow clockwise, while real
// angles start at +x and grow counter-clockwise.
TEST(Ang, DifferencesWrapsAndHeadings) {
  struct Dis {
    float a, b, expected;
  };
  // Dis is the signed short way from a to b with whole turns dropped: 350 to 10 is +20, the
  // reverse is -20. A half turn gives +180 from either side, so -180 is not a result.
  for (const Dis& c : {Dis{350, 10, 20}, Dis{10, 350, -20}, Dis{0, 180, 180}, Dis{0, -180, 180},
                       Dis{720, 90, 90}}) {
    EXPECT_FLOAT_EQ(Ang::Dis(c.a, c.b), c.expected) << c.a << " -> " << c.b;
  }
  EXPECT_FLOAT_EQ(Ang::Rep(370), 10);
  // The three-argument form picks the equivalent angle on one side of the limit. With true, 10 is
  // lifted by a turn to 370 to get past 100; with false, 200 drops to -160 while 10 is already
  // below and stays.
  EXPECT_FLOAT_EQ(Ang::Rep(10, 100, true), 370);
  EXPECT_FLOAT_EQ(Ang::Rep(10, 100, false), 10);
  EXPECT_FLOAT_EQ(Ang::Rep(200, 100, false), -160);
  EXPECT_TRUE(Ang::IsNear(0, 90));
  EXPECT_FALSE(Ang::IsNear(0, 270));
  EXPECT_TRUE(Ang::IsNear(0, 270, false));

  struct Heading {
    Vector3 to;
    bool compass;
    float expected;
  };
  for (const Heading& c : {Heading{{1, 0, 0}, true, 90}, Heading{{1, 0, 0}, false, 0},
                           Heading{{0, 1, 0}, true, 0}, Heading{{0, 1, 0}, false, 90},
                           Heading{{-1, 0, 0}, true, 270}, Heading{{0, -1, 0}, true, 180}}) {
    EXPECT_NEAR(Ang::LookForward({0, 0, 0}, c.to, c.compass), c.expected, 1e-4)
        << c.to << (c.compass ? " compass" : " real");
  }
  EXPECT_NEAR(Ang::LookDown({1, 5, 1}, {1, -3, 2}), 0, 1e-4);  // along +z is heading 0
  // Results are kept in 0 to 360, so the real angle -90 comes back as 270.
  EXPECT_NEAR(Ang::CompassOrReal(-90, false), 270, 1e-4);
  EXPECT_EQ(Ang::V3(2, 90), Vector3(0, 0, 2));
}

TEST(Ang, ArcsLerpMoveAndClamp) {
  EXPECT_FLOAT_EQ(Ang::Lerp(350, 10, 0.5f), 360);  // not wrapped
  // t is held to 1, so this ends on the target, written as 350 + 20 and not as 10.
  EXPECT_FLOAT_EQ(Ang::Lerp(350, 10, 2), 370);
  // The long way is 20 - 360 = -340, and half of that takes 350 down to 180.
  EXPECT_FLOAT_EQ(Ang::Lerp(350, 10, 0.5f, false), 180);  // the long way down
  EXPECT_FLOAT_EQ(Ang::Move(350, 10, 5), 355);
  // A step longer than the remaining 20 degrees stops at the target and returns its own value, 10,
  // unlike Lerp's 370.
  EXPECT_FLOAT_EQ(Ang::Move(350, 10, 30), 10);
  EXPECT_FLOAT_EQ(Ang::Move(10, 20, 5, false), 5);

  struct Clamp {
    float f, a, b, expected;
  };
  // The arc runs upwards from a to b, and the cases agree with lifting f and b to at least a
  // before clamping. For 300..30, b becomes 390, so 10 turns into 370 and 200 into 560, cut to
  // 390. That is also why 350 ends at 90 although 0 is nearer.
  for (const Clamp& c : {Clamp{350, 0, 90, 90}, Clamp{45, 0, 90, 45}, Clamp{100, 0, 90, 90},
                         Clamp{10, 300, 30, 370}, Clamp{200, 300, 30, 390}}) {
    EXPECT_FLOAT_EQ(Ang::Clamp(c.f, c.a, c.b), c.expected) << c.f << " in " << c.a << ".." << c.b;
  }

  struct Bet {
    float f, a, b;
    bool cw, expected;
  };
  for (const Bet& c : {Bet{10, 0, 20, true, true}, Bet{10, 0, 20, false, true},
                       Bet{30, 0, 20, true, false}, Bet{30, 0, 20, false, false},
                       Bet{355, 340, 20, true, true}, Bet{180, 340, 20, true, false}}) {
    EXPECT_EQ(Ang::IsBet(c.f, c.a, c.b, c.cw), c.expected)
        << c.f << " in " << c.a << ".." << c.b << (c.cw ? " cw" : " ccw");
    EXPECT_EQ(Ang::IsBet(c.f, c.a, c.b), c.expected) << c.f << " in " << c.a << ".." << c.b;
  }
}

TEST(Q, EdgeCases) {
  const Quaternion a = Q::Euler(10, 20, 30);
  const Quaternion b = Q::Euler(0, 90, 0);
  EXPECT_EQ(Q::Ang(a, a), 0);
  EXPECT_NEAR(Q::Ang(Q::O, b), 90, 1e-3);
  // q and -q are the same rotation, so the angle must not depend on the sign of their dot product.
  EXPECT_NEAR(Q::Ang(b, Quaternion(-b.x, -b.y, -b.z, -b.w)), 0, 1e-3);  // q and -q
  // The angle between equal rotations is zero, so a step computed as 5 / angle would divide by
  // zero.
  const Quaternion same = Q::Rot(a, a, 5);
  EXPECT_EQ(same, a);
  EXPECT_NEAR(Q::Ang(Q::Rot(Q::O, b, 30), Q::O), 30, 1e-2);
  EXPECT_EQ(Q::Rot(Q::O, b, 200), b);
  // A zero quaternion has no direction to keep and falls back to identity.
  EXPECT_EQ(Q::Nor({0, 0, 0, 0}), Q::O);
  EXPECT_EQ(Q::Nor({0, 0, 0, 2}), Q::O);
  EXPECT_EQ(Q::Euler({0, 90, 0}) * Vector3(0, 0, 1), Vector3(1, 0, 0));
  EXPECT_EQ(Q::LookRot({1, 0, 0}) * Vector3(0, 0, 1), Vector3(1, 0, 0));
  EXPECT_EQ(Q::FromToRot({0, 1, 0}, {1, 0, 0}) * Vector3(0, 1, 0), Vector3(1, 0, 0));
  EXPECT_EQ(Q::Inv(b) * (b * Vector3(1, 2, 3)), Vector3(1, 2, 3));
  // Lerp between q and the far sign of a nearby rotation still moves the short way.
  const Quaternion far{-b.x, -b.y, -b.z, -b.w};
  // Without the sign flip the half-way blend of (0, 0, 0, 1) and far would normalise to a turn of
  // 135 degrees, not 45.
  EXPECT_NEAR(Q::Ang(Q::Lerp(Q::O, far, 0.5f), Q::O), 45, 0.5);
  EXPECT_EQ(Q::Lerp(Q::O, b, 2), b);
  EXPECT_NEAR(Q::Ang(Q::Slerp(Q::O, b, 0.5f), Q::O), 45, 1e-2);
}

TEST(Tf, RecordsAndConversions) {
  const Tf none;
  EXPECT_EQ(none.s, Vector3(1, 1, 1));
  EXPECT_EQ(none.t, Vector3(0, 0, 0));
  const Tf fromQ({1, 2, 3}, Q::AngAxis(-90, {0, 1, 0}));
  EXPECT_NEAR(fromQ.r.x, 0, 1e-3);
  // Euler angles read back from a quaternion lie in 0 to 360, so -90 is stored as 270.
  EXPECT_NEAR(fromQ.r.y, 270, 1e-3);
  EXPECT_NEAR(fromQ.r.z, 0, 1e-3);
  EXPECT_EQ(fromQ.s, Vector3(1, 1, 1));
  const Tf identityQ({0, 0, 0}, Q::O);
  EXPECT_EQ(identityQ.r, Vector3(0, 0, 0));

  const Tf tf({1, 0, 0}, Vector3{0, 90, 0}, {2, 2, 2});
  const Vector3 p = Tf::Pnt(tf, {0, 0, 1});
  EXPECT_EQ(p, Vector3(3, 0, 0));  // scaled to (0, 0, 2), turned to (2, 0, 0), moved by t
  // The inverse undoes the steps in reverse order: (3, 0, 0) less t is (2, 0, 0), turned back is
  // (0, 0, 2), divided by the scale is (0, 0, 1).
  EXPECT_EQ(Tf::InvPnt(tf, p), Vector3(0, 0, 1));
  EXPECT_EQ(Tf::Rot(Vector3{0, 90, 0}, {0, 0, 1}), Vector3(1, 0, 0));
  EXPECT_EQ(Tf::Dir(Q::Euler(90, 0, 0), {0, 0, 1}), Vector3(0, -1, 0));
  const Tf at({2, 0, 0});
  // The offset from the pivot is (1, 0, 0); a quarter turn about +y takes it to (0, 0, -1), and
  // adding the pivot gives (1, 0, -1). Only the position is returned, and the record itself stays
  // as it was.
  EXPECT_EQ(Tf::RotAround(at, {1, 0, 0}, {0, 1, 0}, 90), Vector3(1, 0, -1));
  EXPECT_EQ(at.t, Vector3(2, 0, 0));
  EXPECT_EQ(Tf::LookAt({0, 0, 0}, {0, 0, 5}), Q::O);
  Tf set;
  set.Set({1, 1, 1}, {0, 0, 90}, {3, 3, 3});
  EXPECT_EQ(set.q() * Vector3(1, 0, 0), Vector3(0, 1, 0));
}

}  // namespace
}  // namespace crowdpull
