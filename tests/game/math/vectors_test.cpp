// The vector classes: named constants (count, order, values) and their component operations.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/Scripts/Other/Tools/VectorColorQuaternion/v2.h"
#include "game/Scripts/Other/Tools/VectorColorQuaternion/v2i.h"
#include "game/Scripts/Other/Tools/VectorColorQuaternion/v3.h"
#include "game/Scripts/Other/Tools/VectorColorQuaternion/v3i.h"
#include "game/Scripts/Other/Tools/VectorColorQuaternion/v4.h"

namespace crowdpull {
namespace {

// The sign names over `dims` components, first component varying slowest, n < z < p.
std::vector<std::string> SignNames(int dims) {
  // Seeded with one empty name, so the first pass has a prefix to extend; without it the result
  // would stay empty. Each pass triples the list, giving 3^dims names.
  std::vector<std::string> names{""};
  for (int d = 0; d < dims; ++d) {
    // Built apart from names, which is being iterated. Since prefixes form the outer loop, the
    // last letter varies fastest: nn, nz, np, zn and so on.
    std::vector<std::string> next;
    for (const auto& prefix : names)
      for (char c : std::string("nzp")) next.push_back(prefix + c);
    names = next;
  }
  return names;
}

// Gives the value one component should have, worked out from the name alone. The fixed names are
// tested first; whatever is left is read as one sign letter per component, so "npz" gives -1, 1,
// 0.
float Expected(const std::string& name, int component, int dims) {
  if (name == "O") return 0;
  if (name == "I") return 1;
  if (name == "negInf") return -INFINITY;
  if (name == "posInf") return INFINITY;
  if (name == "l" || name == "r") return component == 0 ? (name == "l" ? -1.0f : 1.0f) : 0.0f;
  if (name == "d" || name == "u") return component == 1 ? (name == "d" ? -1.0f : 1.0f) : 0.0f;
  if (name == "b" || name == "f") return component == 2 ? (name == "b" ? -1.0f : 1.0f) : 0.0f;
  EXPECT_EQ(static_cast<int>(name.size()), dims) << name;
  const char c = name[static_cast<size_t>(component)];
  return c == 'n' ? -1.0f : (c == 'p' ? 1.0f : 0.0f);
}

// A template because each table holds a different vector type; entries need only a name and a
// value that can be indexed. The fixed names come first in the table and the sign names follow, so
// the order is checked along with the values.
template <class Table>
void CheckNamed(const Table& table, std::vector<std::string> expectedNames, int dims) {
  for (const auto& s : SignNames(dims)) expectedNames.push_back(s);
  ASSERT_EQ(table.size(), expectedNames.size());
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(expectedNames[i]);
    EXPECT_EQ(table[i].name, expectedNames[i]);
    // The cast lets integer and float vectors share one expectation.
    for (int c = 0; c < dims; ++c)
      EXPECT_EQ(static_cast<float>(table[i].value[c]), Expected(expectedNames[i], c, dims));
  }
}

// The sizes are the fixed names plus 3^dims: 8 + 9 = 17 for V2, 10 + 27 = 37 for V3, 4 + 81 = 85
// for V4. The integer tables are two shorter, having no infinities.
TEST(VectorConstants, CountsOrderAndValuesFollowTheNamingScheme) {
  CheckNamed(V2::kNamed, {"l", "r", "d", "u", "O", "I", "negInf", "posInf"}, 2);
  CheckNamed(V2I::kNamed, {"l", "r", "d", "u", "O", "I"}, 2);
  CheckNamed(V3::kNamed, {"l", "r", "d", "u", "b", "f", "O", "I", "negInf", "posInf"}, 3);
  CheckNamed(V3I::kNamed, {"l", "r", "d", "u", "b", "f", "O", "I"}, 3);
  CheckNamed(V4::kNamed, {"O", "I", "negInf", "posInf"}, 4);
  EXPECT_EQ(V2::kNamed.size(), 17u);
  EXPECT_EQ(V2I::kNamed.size(), 15u);
  EXPECT_EQ(V3::kNamed.size(), 37u);
  EXPECT_EQ(V3I::kNamed.size(), 35u);
  EXPECT_EQ(V4::kNamed.size(), 85u);
}

TEST(VectorConstants, NamedMembersAreTheTableEntries) {
  EXPECT_EQ(V2::np, Vector2(-1, 1));
  EXPECT_EQ(V3::npz, Vector3(-1, 1, 0));
  EXPECT_EQ(V3I::pzn, Vector3Int(1, 0, -1));
  EXPECT_EQ(V4::nzpn, Vector4(-1, 0, 1, -1));
  EXPECT_EQ(V3::b, Vector3(0, 0, -1));
  EXPECT_EQ(V2I::d, Vector2Int(0, -1));
  // Infinity is tested by kind and by sign, since isinf alone also accepts the positive one.
  EXPECT_TRUE(std::isinf(V3::negInf.y) && V3::negInf.y < 0);
}

TEST(VectorOps, ComponentReplacementProductAndQuotient) {
  const Vector3 v{1, 2, 3};
  EXPECT_EQ(V3::X(v, 9), Vector3(9, 2, 3));
  EXPECT_EQ(V3::Y(v, 9), Vector3(1, 9, 3));
  EXPECT_EQ(V3::Z(v, 9), Vector3(1, 2, 9));
  EXPECT_EQ(V3::Xz(v, 7, 8), Vector3(7, 2, 8));
  EXPECT_EQ(V3::Yz(v, 7, 8), Vector3(1, 7, 8));
  EXPECT_EQ(V4::Xzw(Vector4(1, 2, 3, 4), 7, 8, 9), Vector4(7, 2, 8, 9));
  EXPECT_EQ(V4::Yw(Vector4(1, 2, 3, 4), 7, 8), Vector4(1, 7, 3, 8));
  EXPECT_EQ(V3::Mul(v, Vector3(2, 3, 4)), Vector3(2, 6, 12));
  EXPECT_EQ(V2::Div(Vector2(1, 6), Vector2(2, 3)), Vector2(0.5f, 2));

  struct IntDiv {
    Vector2Int a, b, expected;
  };
  // Division works per component, truncates towards zero (-7 / 2 is -3, not -4) and yields 0 for a
  // zero divisor.
  for (const IntDiv& c : {IntDiv{{7, -7}, {2, 0}, {3, 0}}, IntDiv{{-7, 7}, {2, -2}, {-3, -3}},
                          IntDiv{{0, 5}, {0, 5}, {0, 1}}}) {
    EXPECT_EQ(V2I::Div(c.a, c.b), c.expected) << c.a << " / " << c.b;
  }
  EXPECT_EQ(V3I::Div({9, -9, 4}, {-2, 0, 4}), Vector3Int(-4, 0, 1));
  // The lowest int divided by -1 doesn't fit in an int, and plain division would be undefined; the
  // expected result is the lowest int again.
  EXPECT_EQ(V3I::Div({std::numeric_limits<int>::min(), 1, 1}, {-1, 1, 1}).x,
            std::numeric_limits<int>::min());
}

TEST(V3Ops, MeasuresAndMoves) {
  EXPECT_FLOAT_EQ(V3::Dis({0, 0, 0}, {3, 4, 0}), 5);
  // Move: reaches b, stops short, moves away with a negative step.
  EXPECT_EQ(V3::Move({0, 0, 0}, {10, 0, 0}, 3), Vector3(3, 0, 0));
  EXPECT_EQ(V3::Move({0, 0, 0}, {10, 0, 0}, 30), Vector3(10, 0, 0));
  EXPECT_EQ(V3::Move({0, 0, 0}, {10, 0, 0}, -2), Vector3(-2, 0, 0));
  // With both points equal there is no direction to move in, so even a negative step leaves the
  // point in place.
  EXPECT_EQ(V3::Move({1, 1, 1}, {1, 1, 1}, -2), Vector3(1, 1, 1));
  // Lerp clamps its factor to 1, while UnLerp runs on past the end to 15.
  EXPECT_EQ(V3::Lerp({0, 0, 0}, {10, 0, 0}, 1.5f), Vector3(10, 0, 0));
  EXPECT_EQ(V3::UnLerp({0, 0, 0}, {10, 0, 0}, 1.5f), Vector3(15, 0, 0));
  EXPECT_EQ(V3::Cross({1, 0, 0}, {0, 1, 0}), Vector3(0, 0, 1));
  // A vector this short counts as zero, and normalising it gives zero, not a huge or undefined
  // direction.
  EXPECT_EQ(V3::Nor({0, 0.000001f, 0}), Vector3(0, 0, 0));
  EXPECT_EQ(V3::Nor({0, 3, 4}), Vector3(0, 0.6f, 0.8f));
  EXPECT_NEAR(V3::Ang({1, 0, 0}, {0, 1, 0}), 90, 1e-4);
  EXPECT_NEAR(V3::Ang({1, 0, 0}, {-1, 0, 0}), 180, 1e-3);
  EXPECT_EQ(V3::Ang({0, 0, 0}, {1, 0, 0}), 0);
  // The sign comes from the axis: X to Y turns about +Z, so measuring against -Z makes the 90
  // degrees negative.
  EXPECT_NEAR(V3::SignAng({1, 0, 0}, {0, 1, 0}, {0, 0, -1}), -90, 1e-4);
  EXPECT_EQ(V3::ClampMag({3, 4, 0}, 1), Vector3(0.6f, 0.8f, 0));
  EXPECT_EQ(V3::Clamp({-5, 0.5f, 5}, 0, 1), Vector3(0, 0.5f, 1));
  // The two corners may come in any order on each axis, and the bounds are inclusive: z is 1 in
  // all three points.
  EXPECT_TRUE(V3::IsBet({1, 1, 1}, {2, 0, 1}, {0, 2, 1}));
  EXPECT_FALSE(V3::IsBet({1, 3, 1}, {2, 0, 1}, {0, 2, 1}));
  EXPECT_EQ(V3::Project({1, 2, 3}, {0, 2, 0}), Vector3(0, 2, 0));
  EXPECT_EQ(V3::Project({1, 2, 3}, {0, 0, 0}), Vector3(0, 0, 0));
  // With a zero normal there is nothing to remove, so the vector comes back whole, matching
  // Project's zero for the same input.
  EXPECT_EQ(V3::ProjectOnPlane({1, 2, 3}, {0, 0, 0}), Vector3(1, 2, 3));
  EXPECT_EQ(V3::ProjectOnPlane({1, 2, 3}, {0, 5, 0}), Vector3(1, 0, 3));
  EXPECT_EQ(V3::Reflect({1, -1, 0}, {0, 1, 0}), Vector3(1, 1, 0));
}

TEST(V3Ops, ArraysAndGramSchmidt) {
  const std::vector<Vector3> none;
  // The product of an empty list is zero, not the usual neutral one.
  EXPECT_EQ(V3::Mul(none), Vector3(0, 0, 0));
  const std::vector<Vector3> three{{1, 2, 3}, {2, 2, 2}, {0.5f, 1, -1}};
  EXPECT_EQ(V3::Mul(three), Vector3(1, 4, -6));

  Vector3 lo{7, 7, 7}, hi{8, 8, 8};
  // An empty list must leave both outputs as they were, which the odd starting values reveal.
  V3::LisMinMax(none, lo, hi);
  EXPECT_EQ(lo, Vector3(7, 7, 7));
  EXPECT_EQ(hi, Vector3(8, 8, 8));
  const std::vector<Vector3> box{{1, 5, 0}, {3, 2, -1}};
  // The old 8s in hi exceed every element, so the result 3, 5, 0 shows that earlier contents play
  // no part.
  V3::LisMinMax(box, lo, hi);
  EXPECT_EQ(lo, Vector3(1, 2, -1));
  EXPECT_EQ(hi, Vector3(3, 5, 0));

  const std::vector<Vector3> ctrl{{0, 0, 0}, {10, 20, 0}, {0, 0, 4}};
  // Three control points make a quadratic Bezier curve: at 0.5 the weights are 0.25, 0.5 and 0.25,
  // giving x = 5, y = 10, z = 1. Factors outside 0 to 1 stop at the end points.
  EXPECT_EQ(V3::DegLerp(0.5f, ctrl), Vector3(5, 10, 1));
  EXPECT_EQ(V3::DegLerp(-1, ctrl), Vector3(0, 0, 0));
  EXPECT_EQ(V3::DegLerp(2, ctrl), Vector3(0, 0, 4));

  Vector3 n{0, 2, 0}, t{1, 1, 0}, b{1, 1, 1};
  // All three change in place, in order: n is only normalised, t loses its part along n, and b
  // loses its parts along both, leaving (0, 0, 1).
  V3::OrthoNor(n, t, b);
  EXPECT_EQ(n, Vector3(0, 1, 0));
  EXPECT_EQ(t, Vector3(1, 0, 0));
  EXPECT_EQ(b, Vector3(0, 0, 1));
}

}  // namespace
}  // namespace crowdpull
