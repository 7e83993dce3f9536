/*
 * Checks the integer vectors: arithmetic, conversion from and to the float vectors, hashing as
 * container keys, and printing. Integer results are compared exactly, and only lengths, which are
 * floats, get a tolerance. One table of float inputs drives the rounding checks of both the 3D and
 * the 2D type, the 2D expectation being the 3D one without z.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/math/vector2int.h"
#include "engine/math/vector3int.h"

namespace engine {
namespace {

TEST(Vector2Int, ArithmeticIsExact) {
  const Vector2Int a{3, -4};
  EXPECT_EQ(a + Vector2Int(1, 1), Vector2Int(4, -3));
  EXPECT_EQ(a - Vector2Int(1, 1), Vector2Int(2, -5));
  EXPECT_EQ(-a, Vector2Int(-3, 4));
  EXPECT_EQ(a * 2, Vector2Int(6, -8));
  EXPECT_EQ(2 * a, Vector2Int(6, -8));
  EXPECT_EQ(a * Vector2Int(2, 3), Vector2Int(6, -12));
  // Division truncates toward zero as C++ integers do: -7 / 2 gives -3, where flooring would give
  // -4.
  EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
  EXPECT_NE(a, Vector2Int(3, 4));
  EXPECT_EQ(a.sqrMagnitude(), 25);
  EXPECT_FLOAT_EQ(a.magnitude(), 5.0f);
  EXPECT_FLOAT_EQ(Vector2Int::Distance({1, 1}, {4, 5}), 5.0f);
  EXPECT_EQ(Vector2Int::up() + Vector2Int::right(), Vector2Int::one());
  EXPECT_EQ(Vector2Int::down() + Vector2Int::left(), -Vector2Int::one());
  Vector2Int c{10, -10};
  // Changes c in place, each component on its own: 10 drops to 5 and -10 rises to 0.
  c.Clamp({0, 0}, {5, 5});
  EXPECT_EQ(c, Vector2Int(5, 0));
}

TEST(Vector3Int, ArithmeticIsExact) {
  const Vector3Int a{1, 2, 2};
  EXPECT_EQ(a + Vector3Int::forward(), Vector3Int(1, 2, 3));
  EXPECT_EQ(a - Vector3Int::back(), Vector3Int(1, 2, 3));
  EXPECT_EQ(a * 3, Vector3Int(3, 6, 6));
  EXPECT_EQ(a.sqrMagnitude(), 9);
  EXPECT_FLOAT_EQ(a.magnitude(), 3.0f);
  EXPECT_EQ(Vector3Int(4, 5).z, 0);
  EXPECT_EQ(Vector3Int::Min({1, 5, -2}, {3, 0, -1}), Vector3Int(1, 0, -2));
  EXPECT_EQ(Vector3Int::Max({1, 5, -2}, {3, 0, -1}), Vector3Int(3, 5, -1));
  EXPECT_THROW(Vector3Int()[3], std::out_of_range);
}

TEST(IntVectors, FromFloatVectors) {
  struct Case {
    Vector3 v;
    Vector3Int floor, round, ceil;
  };
  // Halves round to the even neighbour, so 1.5 and 2.5 both give 2. Floor goes toward minus
  // infinity, so -0.2 becomes -1, not 0.
  const Case cases[] = {
      {{1.5f, -1.5f, 2.5f}, {1, -2, 2}, {2, -2, 2}, {2, -1, 3}},
      {{-0.2f, 0.7f, 3.0f}, {-1, 0, 3}, {0, 1, 3}, {0, 1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.v);
    EXPECT_EQ(Vector3Int::FloorToInt(c.v), c.floor);
    EXPECT_EQ(Vector3Int::RoundToInt(c.v), c.round);
    EXPECT_EQ(Vector3Int::CeilToInt(c.v), c.ceil);
    const Vector2 flat = ToVector2(c.v);
    EXPECT_EQ(Vector2Int::FloorToInt(flat), static_cast<Vector2Int>(c.floor));
    EXPECT_EQ(Vector2Int::RoundToInt(flat), static_cast<Vector2Int>(c.round));
    EXPECT_EQ(Vector2Int::CeilToInt(flat), static_cast<Vector2Int>(c.ceil));
  }
}

TEST(IntVectors, ConvertToFloatVectors) {
  // Copy-initialization compiles only while the conversion to float is implicit.
  const Vector2 v2 = Vector2Int(3, -4);
  EXPECT_EQ(v2, Vector2(3, -4));
  const Vector3 v3 = Vector3Int(1, 2, 3);
  EXPECT_EQ(v3, Vector3(1, 2, 3));
  EXPECT_EQ(Vector3Int(Vector2Int(7, 8)), Vector3Int(7, 8, 0));
}

TEST(IntVectors, HashAsKeys) {
  std::unordered_set<Vector2Int> cells2;
  std::unordered_map<Vector3Int, int> cells3;
  for (int x = -10; x < 10; ++x) {
    for (int y = -10; y < 10; ++y) {
      cells2.insert({x, y});
      // The third component follows from x and y, so the map gets one key per pair: 20 * 20 = 400,
      // negative coordinates included.
      cells3[{x, y, x - y}] = x * 100 + y;
    }
  }
  EXPECT_EQ(cells2.size(), 400u);
  EXPECT_EQ(cells3.size(), 400u);
  EXPECT_TRUE(cells2.count({-10, 9}));
  EXPECT_FALSE(cells2.count({10, 0}));
  // Stored for x = 3, y = -4: z is 3 + 4 = 7 and the value 3 * 100 - 4 = 296.
  EXPECT_EQ(cells3.at({3, -4, 7}), 296);
  // Swapped components are different cells and should not collide.
  EXPECT_NE(std::hash<Vector2Int>{}({1, 2}), std::hash<Vector2Int>{}({2, 1}));
  // A hash that merely adds or xors the components would give mirrored cells the same value.
  EXPECT_NE(std::hash<Vector3Int>{}({1, 2, 3}), std::hash<Vector3Int>{}({3, 2, 1}));
}

TEST(IntVectors, Printing) {
  std::ostringstream os;
  os << Vector2Int(1, -2) << ' ' << Vector3Int(3, 4, 5);
  EXPECT_EQ(os.str(), "(1, -2) (3, 4, 5)");
}

}  // namespace
}  // namespace engine
