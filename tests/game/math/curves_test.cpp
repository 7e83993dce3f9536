// Curves, projectile paths and debug shapes.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/debug_lines.h"
#include "game/math/crv.h"
#include "game/math/dbg.h"
#include "game/math/hpm.h"
#include "tests/support/test_world.h"

namespace crowdpull {
namespace {

TEST(Crv, LengthsAndEvenSteps) {
  const std::vector<Vector3> one{{1, 2, 3}};
  EXPECT_EQ(Crv::PntsDis(one), 0);
  EXPECT_EQ(Crv::PntsDis(std::vector<Vector3>{}), 0);
  const std::vector<Vector3> corner{{0, 0, 0}, {3, 0, 0}, {3, 4, 0}};
  EXPECT_FLOAT_EQ(Crv::PntsDis(corner), 7);

  const std::vector<Vector3> line{{0, 0, 0}, {10, 0, 0}};
  // The end point is kept even when the last step is short: 9 to 10 is 1 long, not 3.
  const std::vector<Vector3> expected{{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}, {10, 0, 0}};
  EXPECT_EQ(Crv::PntsSameDisBetPnts(line, 3), expected);
  EXPECT_TRUE(Crv::PntsSameDisBetPnts(std::vector<Vector3>{}, 3).empty());
  // Steps are straight: through the corner, every step but the last is exactly 2 long.
  const std::vector<Vector3> steps = Crv::PntsSameDisBetPnts(corner, 2);
  // The last step is whatever remains, so the loop stops before it.
  for (size_t i = 1; i + 1 < steps.size(); ++i)
    EXPECT_NEAR(Vector3::Distance(steps[i - 1], steps[i]), 2, 1e-5) << i;
  EXPECT_EQ(steps.back(), Vector3(3, 4, 0));
  // A step that is not positive would never arrive: the corners come back unchanged.
  EXPECT_EQ(Crv::PntsSameDisBetPnts(corner, 0), corner);
  EXPECT_EQ(Crv::PntsSameDisBetPnts(corner, -1), corner);
}

TEST(Crv, BezierAndCatmullRom) {
  const Vector3 a{0, 0, 0}, b{4, 8, 0}, c{8, 0, 4}, d{12, 4, 4};
  // At t = 0.5 the quadratic weights are 1/4, 1/2, 1/4 and the cubic ones 1/8, 3/8, 3/8, 1/8.
  // Values of t outside 0 to 1 are clamped to the ends.
  EXPECT_EQ(Crv::QuadraticCurve(a, b, c, 0.5f), a / 4 + b / 2 + c / 4);
  EXPECT_EQ(Crv::QuadraticCurve(a, b, c, 3), c);
  EXPECT_EQ(Crv::CubicCurve(a, b, c, d, 0.5f), (a + 3 * b + 3 * c + d) / 8);
  EXPECT_EQ(Crv::CubicCurve(a, b, c, d, -1), a);
  // The curve covers only the stretch from b to c; a and d just shape how it enters and leaves.
  EXPECT_EQ(Crv::GetCatmullRomPosition(a, b, c, d, 0), b);
  EXPECT_EQ(Crv::GetCatmullRomPosition(a, b, c, d, 1), c);
  // On evenly spaced collinear points the curve runs at constant speed.
  EXPECT_EQ(Crv::GetCatmullRomPosition({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.25f),
            Vector3(1.25f, 0, 0));

  const std::vector<Vector3> square{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
  const std::vector<Vector3> closed = Crv::CatmullRomSpline(square, 5);
  // Four spans of five points each. A span adds its end but not its start, so square[1] sits at
  // index 4 and the loop closes on square[0] at index 19.
  ASSERT_EQ(closed.size(), 20u);
  EXPECT_EQ(closed.back(), square[0]);
  EXPECT_EQ(closed[4], square[1]);  // passes every point
  EXPECT_EQ(closed[9], square[2]);
  const std::vector<Vector3> open = Crv::CatmullRomSpline(square, 5, -1, false);
  // In an open curve only the span from square[1] to square[2] has a neighbour on both sides: its
  // first point plus five steps make 6. Three open points leave no such span, hence the empty
  // result below.
  ASSERT_EQ(open.size(), 6u);
  EXPECT_EQ(open.front(), square[1]);
  EXPECT_EQ(open.back(), square[2]);
  EXPECT_TRUE(
      Crv::CatmullRomSpline(std::vector<Vector3>(square.begin(), square.begin() + 3), 5, -1, false)
          .empty());
  const std::vector<Vector3> seg = Crv::CatmullRomSpline(a, b, c, d, 4, false, false);
  // Four pieces have five points, and leaving out both ends keeps the 3 inner ones.
  EXPECT_EQ(seg.size(), 3u);
  // Resampled: straight steps of the asked length.
  const std::vector<Vector3> even = Crv::CatmullRomSpline(square, 8, 1.5f);
  ASSERT_GT(even.size(), 10u);
  for (size_t i = 1; i + 1 < even.size(); ++i)
    EXPECT_NEAR(Vector3::Distance(even[i - 1], even[i]), 1.5f, 1e-4) << i;
}

TEST(Hpm, LaunchedPointLandsOnTarget) {
  // Hpm takes its gravity from Physics, so the world is set up before the first call and lives to
  // the end of the test.
  engine::testing::TestWorld world;
  const float g = Hpm::G();
  EXPECT_FLOAT_EQ(g, Physics::gravity().y);
  struct Throw {
    Vector3 a, b;
    float h;
  };
  // The third value is the height of the apex above the start, so it must exceed the rise to the
  // target: 2.5 against 2 in the last throw.
  for (const Throw& c : {Throw{{0, 0, 0}, {10, 0, 5}, 3}, Throw{{1, 2, 3}, {-4, 0, 8}, 1},
                         Throw{{0, 0, 0}, {0, 2, 6}, 2.5f}}) {
    float time = 0, ang = 0;
    const Vector3 v = Hpm::H(c.a, c.b, c.h, time, ang);
    // With a time of zero the point would still be at the start, and the landing check would mean
    // nothing.
    ASSERT_GT(time, 0);
    EXPECT_TRUE(Vector3::Distance(Hpm::Pnt(c.a, v, time), c.b) < 1e-3f) << c.b;
    EXPECT_NEAR(Hpm::V0H(v), c.h, 1e-3);
    EXPECT_NEAR(Hpm::V0Ang(v), ang, 1e-3);
  }
  // Here the field h holds the launch angle in degrees, and the local h receives the apex height.
  for (const Throw& c : {Throw{{0, 0, 0}, {10, 0, 5}, 30}, Throw{{0, 5, 0}, {8, 0, 0}, 60},
                         Throw{{0, 0, 0}, {2, 1, 0}, 70},
                         Throw{{0, 0, 0}, {1, 4, 0}, 80}}) {  // the last meets b rising
    float time = 0, h = 0;
    const Vector3 v = Hpm::Ang(c.a, c.b, c.h, time, h);
    ASSERT_GT(time, 0);
    EXPECT_TRUE(Vector3::Distance(Hpm::Pnt(c.a, v, time), c.b) < 1e-3f) << c.b;
    EXPECT_NEAR(Hpm::V0Ang(v), c.h, 1e-2);
    EXPECT_NEAR(Hpm::V0H(v), h, 1e-3);
  }
  // Out of reach: the apex below the target, a target above the launch line.
  float time = 1, other = 1;
  EXPECT_EQ(Hpm::H({0, 0, 0}, {5, 4, 0}, 2, time, other), Vector3(0, 0, 0));
  EXPECT_EQ(time, 0);
  // At 45 degrees the launch line is only 5 high at distance 5, and gravity bends the path below
  // it, so height 10 cannot be met. The next target is straight down, which no 45 degree throw
  // reaches.
  EXPECT_EQ(Hpm::Ang({0, 0, 0}, {5, 10, 0}, 45, time, other), Vector3(0, 0, 0));
  EXPECT_EQ(Hpm::Ang({0, 0, 0}, {0, -3, 0}, 45), Vector3(0, 0, 0));

  // Zero pieces give the start point alone, without dividing the time by zero.
  EXPECT_EQ(Hpm::Pnts({1, 1, 1}, {1, 2, 3}, 2, 0), std::vector<Vector3>{Vector3(1, 1, 1)});
  const std::vector<Vector3> path = Hpm::Pnts({0, 0, 0}, {1, 5, 0}, 1, 4);
  ASSERT_EQ(path.size(), 5u);
  // Four pieces over one second make index 2 the point at 0.5 s.
  EXPECT_EQ(path[2], Hpm::Pnt({0, 0, 0}, {1, 5, 0}, 0.5f));
  // The checks above hold for the gravity in force; the next one needs a known value: 10 * 10 / (2
  // * 9.81) = 5.097.
  Physics::SetGravity({0, -9.81f, 0});
  EXPECT_NEAR(Hpm::V0H({0, 10, 0}), 5.097f, 1e-3);
  EXPECT_NEAR(Hpm::V0Ang({1, 1, 0}), 45, 1e-4);
  EXPECT_NEAR(Hpm::V0Ang({1, -1, 0}), -45, 1e-4);
}

TEST(Dbg, SegmentCountsAndColours) {
  engine::testing::TestWorld world;
  auto& lines = world.System<DebugLineSystem>();
  struct Shape {
    const char* name;
    // A plain function pointer accepts only lambdas without captures, so the points reach the
    // curve cases through the static pointer below.
    void (*draw)();
    size_t segments;
  };
  const std::vector<Vector3> pts{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}};
  static const std::vector<Vector3>* curve = nullptr;
  // The static outlives this test but pts does not, so it is set on each run and read only while
  // pts exists.
  curve = &pts;
  for (const Shape& s :
       {Shape{"line",
              [] {
                Dbg::Line({0, 0, 0}, {1, 1, 1});
              },
              1},
        Shape{"ray",
              [] {
                Dbg::Ray({0, 0, 0}, {0, 2, 0}, Color(1, 0, 0), 2);
              },
              1},
        Shape{"sphere",
              [] {
                Dbg::Sphere({0, 0, 0}, 1);
              },
              30},
        Shape{"cylinder",
              [] {
                Dbg::Cylinder({0, 0, 0}, 1, 2);
              },
              30},
        Shape{"cube",
              [] {
                Dbg::Cube({0, 0, 0}, {1, 2, 3});
              },
              12},
        Shape{"curve", [] { Dbg::Curve(*curve); }, 3},
        Shape{"curve with points", [] { Dbg::Curve(*curve, Color(0, 1, 0), 0, true); }, 3 + 120}}) {
    lines.Clear();
    s.draw();
    EXPECT_EQ(lines.lines().size(), s.segments) << s.name;
  }

  lines.Clear();
  Dbg::Ray({1, 0, 0}, {0, 2, 0}, Color(1, 0, 0), 2);
  Dbg::Line({0, 0, 0}, {1, 0, 0});
  ASSERT_EQ(lines.lines().size(), 2u);
  // The second argument of Ray is an offset, not an end point: (1, 0, 0) + (0, 2, 0). A duration
  // of 2 also clears oneFrame, which stays set when no duration is given.
  EXPECT_EQ(lines.lines()[0].to, Vector3(1, 2, 0));
  EXPECT_EQ(lines.lines()[0].color, Color(1, 0, 0));
  EXPECT_FALSE(lines.lines()[0].oneFrame);
  EXPECT_EQ(lines.lines()[1].color, Color(0, 0, 0, 1));  // omitted colour draws black
  EXPECT_TRUE(lines.lines()[1].oneFrame);

  // Every sphere segment lies on the sphere; every cube edge is an edge of the box.
  lines.Clear();
  Dbg::Sphere({1, 2, 3}, 2);
  for (const DebugLine& l : lines.lines()) {
    EXPECT_NEAR(Vector3::Distance(l.from, {1, 2, 3}), 2, 1e-4);
    EXPECT_NEAR(Vector3::Distance(l.to, {1, 2, 3}), 2, 1e-4);
  }
  lines.Clear();
  Dbg::Cube({0, 0, 0}, {2, 4, 6});
  for (size_t i = 0; i < lines.lines().size(); ++i) {
    const DebugLine& l = lines.lines()[i];
    const Vector3 d = l.to - l.from;
    const float len = d.magnitude();
    // The three sizes differ and no diagonal of the box has length 2, 4 or 6 (the shortest is
    // about 4.47), so a segment across a face would fail.
    EXPECT_TRUE(std::fabs(len - 2) < 1e-5f || std::fabs(len - 4) < 1e-5f ||
                std::fabs(len - 6) < 1e-5f)
        << i;
    const bool vertical = std::fabs(d.y) > 0;
    EXPECT_EQ(vertical, i >= 4 && i < 8) << i;  // top four, vertical four, bottom four
    if (!vertical) {
      // The box is centred on its position, so a height of 4 puts the faces at y = 2 and y = -2.
      // Checking one end is enough because the edge is level.
      EXPECT_FLOAT_EQ(l.from.y, i < 4 ? 2.0f : -2.0f) << i;
    }
  }
}

}  // namespace
}  // namespace crowdpull
