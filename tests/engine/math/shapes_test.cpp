/*
 * Checks the plane and box geometry of the math library: float and integer rectangles,
 * centre-and-size boxes, rays and planes. Shapes are built from small numbers that can be worked
 * out by hand, and their queries, setters and intersection results are compared with literals.
 * Table-driven loops wrap their checks in SCOPED_TRACE, because a failure inside a loop would
 * otherwise not show which input caused it. Tests share no state, but within a test the setter and
 * growth calls build on the result of the lines before, so their order matters.
 */
#include <gtest/gtest.h>

#include "engine/math/bounds.h"
#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "tests/engine/math/near.h"

namespace engine {
namespace {

using testing_math::VecNear;

TEST(Rect, ContainsIncludesMinEdgeExcludesMaxEdge) {
  const Rect r{1, 2, 4, 3};  // x in [1, 5), y in [2, 5)
  struct Case {
    Vector2 p;
    bool inside;
  };
  // {1, 2} is the min corner and counts as inside; {5, 3} and {3, 5} lie on the max edges and do
  // not. Half-open ranges let two adjacent rectangles share an edge without both claiming a point
  // on it.
  const Case cases[] = {{{1, 2}, true},      {{3, 3}, true},   {{4.99f, 4.99f}, true},
                        {{5, 3}, false},     {{3, 5}, false},  {{0.99f, 3}, false},
                        {{3, 1.99f}, false}, {{-3, -3}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p);
    EXPECT_EQ(r.Contains(c.p), c.inside);
    // A rectangle with negative size spans the same area from the other corner.
    EXPECT_EQ(Rect(5, 5, -4, -3).Contains(c.p), c.inside);
  }
}

TEST(Rect, OverlapsNeedsSharedInterior) {
  const Rect r{0, 0, 2, 2};
  EXPECT_TRUE(r.Overlaps({1, 1, 2, 2}));
  // Containment counts as overlap both ways: first a rectangle inside r, then one that encloses
  // it.
  EXPECT_TRUE(r.Overlaps({0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_TRUE(r.Overlaps({-1, -1, 5, 5}));
  EXPECT_FALSE(r.Overlaps({2, 0, 1, 1}));  // touching edge
  EXPECT_FALSE(r.Overlaps({3, 3, 1, 1}));
  // Spans y from -2 to 0, so it meets r only along y = 0 although the x ranges coincide.
  EXPECT_FALSE(r.Overlaps({0, -2, 2, 2}));
}

TEST(Rect, AccessorsAndSetters) {
  Rect r = Rect::MinMaxRect(1, 2, 5, 8);
  EXPECT_EQ(r, Rect(1, 2, 4, 6));
  EXPECT_EQ(r.center(), Vector2(3, 5));
  EXPECT_EQ(r.size(), Vector2(4, 6));
  EXPECT_EQ(r.position(), Vector2(1, 2));
  EXPECT_EQ(r.max(), Vector2(5, 8));
  // The width grows from 4 to 5, since xMax stays at 5 while xMin drops from 1 to 0.
  r.SetXMin(0);  // keeps xMax
  EXPECT_EQ(r, Rect(0, 2, 5, 6));
  r.SetYMax(10);  // keeps yMin
  EXPECT_EQ(r, Rect(0, 2, 5, 8));
  // The new min corner is (10 - 5 / 2, 10 - 8 / 2) = (7.5, 6).
  r.SetCenter({10, 10});  // keeps size
  EXPECT_EQ(r, Rect(7.5f, 6, 5, 8));
  r.SetPosition({0, 0});
  r.SetSize({2, 2});
  EXPECT_EQ(r, Rect(0, 0, 2, 2));
  // Holds the max corner at (2, 2), so the size shrinks from 2 to 1 on both axes.
  r.SetMin({1, 1});
  EXPECT_EQ(r, Rect(1, 1, 1, 1));
}

TEST(Rect, NormalizedCoordinates) {
  const Rect r{10, 20, 100, 50};
  // Computed as min + fraction * size: 10 + 0.5 * 100 = 60 and 20 + 0.2 * 50 = 30.
  EXPECT_EQ(Rect::NormalizedToPoint(r, {0.5f, 0.2f}), Vector2(60, 30));
  EXPECT_EQ(Rect::PointToNormalized(r, {60, 30}), Vector2(0.5f, 0.2f));
  // Both directions clamp to the rectangle.
  EXPECT_EQ(Rect::NormalizedToPoint(r, {2, -1}), Vector2(110, 20));
  // x = 0 is left of the rectangle and clamps to 0; y = 100 is beyond its max of 70 and clamps to
  // 1.
  EXPECT_EQ(Rect::PointToNormalized(r, {0, 100}), Vector2(0, 1));
}

TEST(RectInt, CellsAndOverlap) {
  const RectInt r{0, 0, 3, 2};
  EXPECT_TRUE(r.Contains({0, 0}));
  // The max corner (3, 2) is exclusive, so (2, 1) is the last cell inside.
  EXPECT_TRUE(r.Contains({2, 1}));
  EXPECT_FALSE(r.Contains({3, 1}));
  EXPECT_FALSE(r.Contains({0, 2}));
  EXPECT_TRUE(r.Overlaps({2, 1, 5, 5}));
  EXPECT_FALSE(r.Overlaps({3, 0, 1, 1}));
  EXPECT_EQ(r.max(), Vector2Int(3, 2));
  // The centre is a float vector because half of an odd width, 3 / 2 = 1.5, has no integer value.
  EXPECT_EQ(r.center(), Vector2(1.5f, 1));
}

TEST(Bounds, ConstructedFromCentreAndSize) {
  // The second argument is the full size, while extents holds half of it.
  const Bounds b{{1, 2, 3}, {2, 4, 6}};
  EXPECT_EQ(b.extents, Vector3(1, 2, 3));
  EXPECT_EQ(b.size(), Vector3(2, 4, 6));
  EXPECT_EQ(b.min(), Vector3(0, 0, 0));
  EXPECT_EQ(b.max(), Vector3(2, 4, 6));
  EXPECT_EQ(Bounds::FromMinMax({0, 0, 0}, {2, 4, 6}), b);
}

TEST(Bounds, ContainmentIntersectionAndGrowth) {
  Bounds b{Vector3::zero(), {2, 2, 2}};
  EXPECT_TRUE(b.Contains({1, 1, 1}));  // on the surface
  EXPECT_TRUE(b.Contains({0, 0.5f, -0.9f}));
  EXPECT_FALSE(b.Contains({0, 1.01f, 0}));
  // Unlike Rect, boxes are closed: b ends at x = 1, exactly where the other begins, and that
  // contact counts.
  EXPECT_TRUE(b.Intersects({{2, 0, 0}, {2, 2, 2}}));  // touching faces
  EXPECT_TRUE(b.Intersects({{0, 0, 0}, {0.1f, 0.1f, 0.1f}}));
  // The other box starts at x = 2.5 - 0.45 = 2.05, past b's face at 1; overlap on y and z alone is
  // not enough.
  EXPECT_FALSE(b.Intersects({{2.5f, 0, 0}, {0.9f, 9, 9}}));
  // From here on b changes in place, and each expectation includes the growth before it.
  b.Encapsulate(Vector3{3, 0, 0});
  EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
  EXPECT_EQ(b.max(), Vector3(3, 1, 1));
  b.Encapsulate(Bounds{{0, -5, 0}, {1, 1, 1}});
  EXPECT_EQ(b.min(), Vector3(-1, -5.5f, -1));
  // The amount is added to the full size, so each face moves out by half of it: max.x goes from 3
  // to 4.
  b.Expand(2.0f);
  EXPECT_EQ(b.max(), Vector3(4, 2, 2));
}

TEST(Bounds, ClosestPointAndDistance) {
  const Bounds b{Vector3::zero(), {2, 2, 2}};
  struct Case {
    Vector3 p, closest;
    float sqrDistance;
  };
  // A point inside is its own closest point. Outside, each axis clamps separately and the squared
  // gaps add up, so (3, 3, 0) gives 2 * 2 + 2 * 2 = 8.
  const Case cases[] = {{{0.5f, 0, 0}, {0.5f, 0, 0}, 0},
                        {{3, 0, 0}, {1, 0, 0}, 4},
                        {{3, 3, 0}, {1, 1, 0}, 8},
                        {{-2, 5, -3}, {-1, 1, -1}, 1 + 16 + 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p);
    EXPECT_EQ(b.ClosestPoint(c.p), c.closest);
    EXPECT_FLOAT_EQ(b.SqrDistance(c.p), c.sqrDistance);
  }
}

TEST(Bounds, IntersectRay) {
  const Bounds b{Vector3::zero(), {2, 2, 2}};
  struct Case {
    Ray ray;
    bool hit;
    float distance;
  };
  // Distances are in world units even for the direction (1, 1, 0), because Ray normalizes it: from
  // (-5, -5, 0) to the edge at (-1, -1, 0) is 4 * sqrt(2) = 5.656854.
  const Case cases[] = {
      {Ray({0, 0, -5}, Vector3::forward()), true, 4},
      {Ray({0, 0, 0}, Vector3::up()), true, 0},  // starts inside
      {Ray({0, 0, -5}, Vector3::back()), false, 0},
      {Ray({0, 3, -5}, Vector3::forward()), false, 0},
      {Ray({-5, -5, 0}, {1, 1, 0}), true, 5.656854f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ray);
    // Starts at a value no hit expects, so a hit that leaves d unwritten fails, even where the
    // distance is 0.
    float d = -1;
    EXPECT_EQ(b.IntersectRay(c.ray, d), c.hit);
    if (c.hit) {
      EXPECT_NEAR(d, c.distance, 1e-5f);
    }
  }
}

TEST(Ray, NormalizesDirection) {
  const Ray r{{1, 0, 0}, {0, 0, 5}};
  EXPECT_EQ(r.direction, Vector3::forward());
  // With a unit direction the parameter is a distance: 3 gives z = 3, not 15.
  EXPECT_EQ(r.GetPoint(3), Vector3(1, 0, 3));
}

TEST(Plane, DistanceSideAndClosestPoint) {
  // The normal is passed with length 3 and must come out as a unit vector. The stored distance is
  // -Dot(normal, point) = -2, so a signed distance is Dot(normal, p) + distance, here 7 - 2 = 5.
  const Plane p{Vector3::up() * 3.0f, Vector3{0, 2, 0}};
  EXPECT_EQ(p.normal, Vector3::up());
  EXPECT_FLOAT_EQ(p.distance, -2.0f);
  EXPECT_FLOAT_EQ(p.GetDistanceToPoint({5, 7, 1}), 5.0f);
  EXPECT_FLOAT_EQ(p.GetDistanceToPoint({5, -1, 1}), -3.0f);
  EXPECT_TRUE(p.GetSide({0, 3, 0}));
  EXPECT_FALSE(p.GetSide({0, 1, 0}));
  EXPECT_TRUE(p.SameSide({0, 3, 0}, {9, 9, 9}));
  EXPECT_FALSE(p.SameSide({0, 3, 0}, {0, 0, 0}));
  EXPECT_EQ(p.ClosestPointOnPlane({4, 9, -1}), Vector3(4, 2, -1));
  EXPECT_FLOAT_EQ(p.flipped().GetDistanceToPoint({5, 7, 1}), -5.0f);
  // Three points wound so that Cross(b - a, c - a) points up.
  const Plane q{Vector3{0, 1, 0}, Vector3{0, 1, 1}, Vector3{1, 1, 0}};
  // b - a is (0, 0, 1) and c - a is (1, 0, 0), whose cross product is (0, 1, 0). Swapping b and c
  // would turn the normal down.
  EXPECT_EQ(q.normal, Vector3::up());
  EXPECT_FLOAT_EQ(q.GetDistanceToPoint({0, 4, 0}), 3.0f);
}

TEST(Plane, Raycast) {
  const Plane ground{Vector3::up(), Vector3::zero()};
  struct Case {
    Ray ray;
    bool hit;
    float enter;
  };
  // The diagonal ray drops 10 while moving 10 forward, so it travels 10 * sqrt(2) = 14.142136.
  const Case cases[] = {
      {Ray({0, 10, 0}, Vector3::down()), true, 10},
      {Ray({0, 10, 0}, {0, -1, 1}), true, 14.142136f},
      {Ray({0, 10, 0}, Vector3::up()), false, -10},     // plane behind
      {Ray({0, 10, 0}, Vector3::forward()), false, 0},  // parallel
      {Ray({0, -4, 0}, Vector3::up()), true, 4},        // from below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ray);
    // No case expects 99, so Raycast must write enter on misses too: negative when the plane is
    // behind, 0 when parallel.
    float enter = 99;
    EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit);
    EXPECT_NEAR(enter, c.enter, 1e-4f);
  }
}

}  // namespace
}  // namespace engine
