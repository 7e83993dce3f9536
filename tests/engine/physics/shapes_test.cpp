/*
 * Checks overlap geometry directly, by calling ShapesOverlap on a table of pairs, then through a
 * world, where a trigger box is turned between steps and the events and box queries are read. The
 * last test compares the flat pointer map and pair set with answers known from the index or from
 * std::set. No state is shared between tests.
 */
#include <algorithm>
#include <set>

#include "engine/physics/flat_set.h"
#include "engine/physics/shapes.h"
#include "physics_fixture.h"
#include "tests/support/test_world.h"

namespace engine::physics_test {
namespace {

WorldShape S(Vector3 c, float r) { return WorldShape::Sphere(c, r); }
WorldShape B(Vector3 c, Vector3 half, Vector3 euler = {}) {
  return WorldShape::Box(c, half, Quaternion::Euler(euler));
}

TEST(Shapes, OverlapTable) {
  struct Case {
    const char* name;
    WorldShape a, b;
    bool overlap;
  };
  const Vector3 unit(0.5f, 0.5f, 0.5f);
  // Touching counts as overlap. The corner spheres, radius 0.6, lie 0.4 * sqrt 3 = 0.69 and 0.3 *
  // sqrt 3 = 0.52 from the corner. The diamond at (1.2, 1.2) has bounds that meet the box's, as
  // 1.2 - 0.71 is below 0.5, so only a diagonal axis parts them. In the edge cases each box
  // reaches 0.71 along z, 1.41 together; at 1.45 no face normal separates them, only the cross
  // product of two edges.
  const Case cases[] = {
      {"spheres apart", S({0, 0, 0}, 1), S({2.1f, 0, 0}, 1), false},
      {"spheres touching", S({0, 0, 0}, 1), S({2, 0, 0}, 1), true},
      {"sphere inside sphere", S({0, 0, 0}, 3), S({0.5f, 0, 0}, 0.1f), true},
      {"sphere near a box face", S({0.95f, 0, 0}, 0.5f), B({}, unit), true},
      {"sphere just off a box face", S({1.05f, 0, 0}, 0.5f), B({}, unit), false},
      {"sphere off a box corner", S({0.9f, 0.9f, 0.9f}, 0.6f), B({}, unit), false},
      {"sphere at a box corner", S({0.8f, 0.8f, 0.8f}, 0.6f), B({}, unit), true},
      {"sphere inside a box", S({0.1f, 0, 0}, 0.1f), B({}, {5, 5, 5}), true},
      {"sphere by a turned box's corner gap", S({0.75f, 0.75f, 0}, 0.3f), B({}, unit, {0, 0, 45}),
       false},
      {"sphere at a turned box's tip", S({0.9f, 0, 0}, 0.3f), B({}, unit, {0, 0, 45}), true},
      {"boxes apart", B({}, unit), B({1.1f, 0, 0}, unit), false},
      {"boxes touching", B({}, unit), B({1, 0, 0}, unit), true},
      {"boxes nested", B({}, {3, 3, 3}), B({0.2f, 0, 0}, unit), true},
      {"diamond misses a box's corner", B({}, unit), B({1.2f, 1.2f, 0}, unit, {0, 0, 45}), false},
      {"diamond reaches a box's face", B({}, unit), B({1.15f, 0, 0}, unit, {0, 0, 45}), true},
      {"edge against edge, apart", B({}, unit, {0, 45, 0}), B({0, 0, 1.45f}, unit, {45, 0, 0}),
       false},
      {"edge against edge, crossing", B({}, unit, {0, 45, 0}), B({0, 0, 1.35f}, unit, {45, 0, 0}),
       true},
      {"thin plank turned across a box", B({}, {3, 0.05f, 0.05f}, {0, 90, 0}),
       B({0, 0, 2.5f}, unit), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShapesOverlap(c.a, c.b), c.overlap) << c.name;
    EXPECT_EQ(ShapesOverlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
    if (c.overlap) {
      // This holds one way only: shapes that miss each other may still have overlapping bounds.
      EXPECT_TRUE(Overlaps(c.a.bounds(), c.b.bounds())) << c.name << ": bounds must contain";
    }
  }
}

TEST(Shapes, RotatedBoxOverlapThroughColliders) {
  engine::testing::TestWorld world;
  SceneObject* plank = Object(world, "Plank", {});
  Box(plank, {6, 0.2f, 0.2f}, true);
  SceneObject* body = Object(world, "Body", {0, 0, 2.5f});
  // Without a rigid body on either side the pair would not count and no event would come.
  Kinematic(body);
  Sphere(body, 0.3f);
  auto* ears = plank->AddComponent<Recorder>();
  StepPhysics(world);
  EXPECT_TRUE(ears->heard.empty());
  plank->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // now along z
  StepPhysics(world);
  EXPECT_EQ(ears->heard.size(), 1u);
  EXPECT_TRUE(Physics::CheckBox({0, 0, 2.5f}, {0.1f, 0.1f, 0.1f}));
  EXPECT_FALSE(Physics::CheckBox({2.5f, 0, 0}, {0.1f, 0.1f, 0.1f}));
  // A query box turned 45 degrees about z reaches 0.71 along x with half extents 0.5: from
  // x = 0.85 it touches the sphere (which reaches x = 0.3); unturned it stops at x = 0.35.
  EXPECT_TRUE(Physics::CheckBox({0.85f, 0, 2.5f}, {0.5f, 0.5f, 0.5f}, Quaternion::Euler(0, 0, 45)));
  EXPECT_FALSE(Physics::CheckBox({0.85f, 0, 2.5f}, {0.5f, 0.5f, 0.5f}));
}

TEST(FlatContainers, PointerMapSurvivesEraseInProbeRunsAndPairSetDedupes) {
  PointerMap map;
  std::vector<int> objects(500);
  for (int& o : objects) map.Set(&o, &o + 1);
  // Erasing every third of these neighbouring keys leaves gaps between survivors, and a lookup
  // must still get past them.
  for (std::size_t i = 0; i < objects.size(); i += 3) map.Erase(&objects[i]);
  for (std::size_t i = 0; i < objects.size(); ++i)
    ASSERT_EQ(map.Get(&objects[i]), i % 3 ? &objects[i] + 1 : nullptr) << i;

  PairSet set;
  std::set<std::uint64_t> reference;
  for (std::uint64_t k = 0; k < 3000; ++k) {
    // The keys repeat every 997 steps, so the first 997 inserts are new, key 0 included, and the
    // other 2003 must report a duplicate.
    const std::uint64_t key = (k * 2654435761u) % 997;
    EXPECT_EQ(set.Insert(key), reference.insert(key).second);
  }
  EXPECT_EQ(set.size(), reference.size());
  set.Clear();
  // Key 5 was in the set before, as the loop reaches every value from 0 to 996.
  EXPECT_FALSE(set.Contains(5));
}

}  // namespace
}  // namespace engine::physics_test
