#include <algorithm>

#include "engine/core/layers.h"
#include "engine/core/random.h"
#include "physics_fixture.h"
#include "tests/support/test_world.h"

namespace engine::physics_test {
namespace {

// Keeps the order of the query result, so comparing name lists also checks the ordering.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
  std::vector<std::string> names;
  for (Collider* c : colliders) names.push_back(c->gameObject()->name());
  return names;
}

// Three unit boxes in a row along +z on layers 0, 8 and 9, and a trigger sphere on layer 9.
struct Row {
  // Must stay the first member: members are initialized in declaration order, and the objects
  // below are created in this world.
  engine::testing::TestWorld world;
  SceneObject* near = Object(world, "Near", {0, 0, 5});
  SceneObject* mid = Object(world, "Mid", {0, 0, 10});
  SceneObject* far = Object(world, "Far", {0, 0, 15});
  SceneObject* ghost = Object(world, "Ghost", {3, 0, 10});
  Row() {
    Box(near);
    Box(mid);
    Box(far);
    Sphere(ghost, 1.0f, true);
    mid->SetLayer(8);
    far->SetLayer(9);
    ghost->SetLayer(9);
    // Without this step the queries would not see the new colliders yet.
    StepPhysics(world);
  }
};

TEST(Queries, OverlapSphereAndBoxHonourLayerMasksAndTriggers) {
  Row r;
  using V = std::vector<std::string>;
  // Ghost's surface is 3 - 1 = 2 away, while Near and Far begin 4.5 away and stay out of reach.
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 10}, 3.5f)), (V{"Mid", "Ghost"}));
  // A mask has one bit per layer. Far is on layer 9 too but lies beyond the radius.
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 10}, 3.5f, 1 << 9)), (V{"Ghost"}));
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 10}, 3.5f, kAllLayers, false)), (V{"Mid"}));
  // The second argument holds half sizes: z runs from 4 to 16 and takes in the whole row, while x
  // ends at 0.5, short of Ghost at 2.
  EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 10}, {0.5f, 0.5f, 6})), (V{"Near", "Mid", "Far"}));
  EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 10}, {0.5f, 0.5f, 6}, Quaternion::identity(),
                                      (1 << 8) | (1 << 9))),
            (V{"Mid", "Far"}));
  // Near ends at z = 5.5, which is 0.4 from the centre. The mask ~1 in the next check drops layer
  // 0 and with it Near.
  EXPECT_TRUE(Physics::CheckSphere({0, 0, 5.9f}, 0.5f));
  EXPECT_FALSE(Physics::CheckSphere({0, 0, 5.9f}, 0.5f, ~1));
  EXPECT_FALSE(Physics::CheckBox({0, 2, 10}, {0.4f, 0.4f, 0.4f}));
}

TEST(Queries, RaycastFindsTheNearestUnmaskedColliderAndItsSurface) {
  Row r;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject(), r.near);
  EXPECT_EQ(hit.transform(), r.near->transform());
  EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
  EXPECT_EQ(hit.point, Vector3(0, 0, 4.5f));
  EXPECT_EQ(hit.normal, Vector3(0, 0, -1));

  // The direction has length 2 on purpose: it need not be a unit vector.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit, 100, ~1));  // skips layer 0
  EXPECT_EQ(hit.collider->gameObject(), r.mid);
  // Near's front face is 4.5 away, beyond the limit of 4.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.0f)) << "out of reach";
  EXPECT_FALSE(Physics::Raycast({0, 0, 5}, {0, 0, -1}, hit)) << "starts inside Near only";

  // Cast from the far end, the ray meets the boxes in reverse order of creation, so the result
  // must be sorted by distance.
  const auto all = Physics::RaycastAll({0, 0, 20}, {0, 0, -1});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider->gameObject(), r.far);
  EXPECT_EQ(all[2].collider->gameObject(), r.near);

  // A sphere: hit from the side at its surface, normal pointing back at the ray.
  ASSERT_TRUE(Physics::Raycast({10, 0, 10}, {-1, 0, 0}, hit, 100, kAllLayers));
  EXPECT_EQ(hit.collider->gameObject(), r.ghost);
  // The centre at x = 3 plus the radius of 1 puts the surface at x = 4.
  EXPECT_EQ(hit.point, Vector3(4, 0, 10));
  EXPECT_EQ(hit.normal, Vector3(1, 0, 0));
  ASSERT_TRUE(Physics::Raycast({10, 0, 10}, {-1, 0, 0}, hit, 100, kAllLayers, false));
  EXPECT_EQ(hit.collider->gameObject(), r.mid) << "triggers left out";
}

TEST(Queries, IgnoreDisabledInactiveAndDestroyedColliders) {
  Row r;
  // No step or sync comes before the queries, so disabling, deactivating and destroying must take
  // effect on them at once.
  r.near->GetComponent<BoxCollider>()->SetEnabled(false);
  r.mid->SetActive(false);
  r.world.Destroy(r.far);
  EXPECT_TRUE(Physics::OverlapBox({0, 0, 10}, {0.5f, 0.5f, 6}).empty());
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

TEST(Queries, SeeTheLastStepUntilSyncedAndFollowScaleAndRotation) {
  Row r;
  SceneObject* fresh = Object(r.world, "Fresh", {0, 5, 0});
  Box(fresh);
  r.near->transform()->SetPosition({0, 5, 0.5f});
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 5, 0}, 0.1f)), std::vector<std::string>{})
      << "moves and newcomers since the last step are not seen yet";
  Physics::SyncTransforms();
  // Near now spans z from 0 to 1 and touches the small sphere, as does the new box around it.
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 5, 0}, 0.1f)),
            (std::vector<std::string>{"Near", "Fresh"}));

  // Scaled and turned: a 1 x 1 x 1 box scaled to 4 x 1 x 1, then turned 90 degrees about y,
  // reaches 2 along z and only 0.5 along x.
  Physics::SetAutoSyncTransforms(true);
  // Auto sync is on, so the checks below must see these changes without a step or an explicit
  // sync.
  fresh->transform()->SetLocalScale({4, 1, 1});
  fresh->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  // Near is here too but reaches only z = 1, so a hit at 1.9 can come only from Fresh.
  EXPECT_TRUE(Physics::CheckSphere({0, 5, 1.9f}, 0.05f, 1));
  EXPECT_FALSE(Physics::CheckSphere({1.9f, 5, 0}, 0.05f, 1));
  // A sphere grows with its largest scale factor.
  r.ghost->transform()->SetLocalScale({1, 3, 1});
  // The factor 3 on y gives a radius of 3; unscaled, the sphere would end at y = 1.
  EXPECT_TRUE(Physics::CheckSphere({3, 2.9f, 10}, 0.01f));
}

// Enough colliders to use the grid: the grid must return exactly what a scan of every collider
// returns, for both small and large query volumes.
TEST(Queries, GridAgreesWithBruteForce) {
  engine::testing::TestWorld world;
  // A fixed seed keeps the scene and the queries the same on each run, so a failing query number
  // can be reproduced.
  Random::InitState(3);
  std::vector<Collider*> all;
  for (int i = 0; i < 300; ++i) {
    SceneObject* o = Object(world, "C", Random::insideUnitSphere() * 30.0f);
    o->transform()->SetRotation(Random::rotation());
    o->SetLayer(i % 4);
    // Odd indices make spheres, those divisible by 3 being triggers; even ones make boxes, and
    // with an index divisible by 50 a box may be up to 60 wide.
    all.push_back(i % 2 ? static_cast<Collider*>(Sphere(o, Random::Range(0.1f, 2.0f), i % 3 == 0))
                        : Box(o, Vector3::one() * Random::Range(0.2f, i % 50 ? 3.0f : 60.0f)));
  }
  StepPhysics(world);
  for (int q = 0; q < 200; ++q) {
    const Vector3 c = Random::insideUnitSphere() * 35.0f;
    const float r = q % 10 ? Random::Range(0.1f, 4.0f) : 25.0f;
    // Every third query looks only at layers 0 and 2.
    const int mask = q % 3 ? kAllLayers : 0b0101;
    const bool triggers = q % 2;
    std::vector<Collider*> expected;
    // The reference scan applies the mask, trigger and shape tests in creation order. The lists
    // are compared whole, so the query must return that order too.
    for (Collider* col : all)
      if ((mask & (1 << col->gameObject()->layer())) && (triggers || !col->isTrigger) &&
          ShapesOverlap(WorldShape::Sphere(c, r), col->worldShape()))
        expected.push_back(col);
    EXPECT_EQ(Physics::OverlapSphere(c, r, mask, triggers), expected) << "query " << q;
  }
}

// The physics world places colliders that only moved with their parent without asking their
// transforms; they must land on exactly the bits their transforms give (a ray's distance to each
// is that of a ray to its collider's own worldShape()), through a turned and scaled parent
// moving every step, children moved, turned or re-parented under it now and then, a child of
// a child, and the parent turning.
TEST(Queries, CollidersMovedByTheirParentLandExactlyWhereTheirTransformsSay) {
  engine::testing::TestWorld world;
  Random::InitState(11);
  SceneObject* parent = Object(world, "Parent", {3.3f, -1.7f, 20.1f});
  parent->transform()->SetRotation(Random::rotation());
  parent->transform()->SetLocalScale({1.3f, 0.7f, 2.1f});
  Kinematic(parent);
  std::vector<SceneObject*> children;
  std::vector<Collider*> colliders;
  for (int i = 0; i < 24; ++i) {
    Transform* under = i == 23 ? children[5]->transform() : parent->transform();
    SceneObject* o = world.CreateObject("Child", under);
    o->transform()->SetLocalPosition({float(i % 6) * 9.1f, float(i / 6) * 8.3f, 0.37f * float(i)});
    colliders.push_back(i % 2 ? static_cast<Collider*>(Sphere(o, 0.6f, true))
                              : Box(o, {0.8f, 1.1f, 0.9f}, true));
    colliders.back()->center = {0.1f, -0.2f, 0.05f};
    children.push_back(o);
  }
  for (int step = 0; step < 40; ++step) {
    Transform* p = parent->transform();
    p->SetPosition(p->position() + Vector3(0.731f, 0.019f, -0.377f) * float(step % 7));
    if (step % 9 == 4) p->SetRotation(Random::rotation());
    if (step % 5 == 2)
      children[std::size_t(step) % 20]->transform()->SetLocalPosition(Random::insideUnitSphere() *
                                                                      40.0f);
    if (step % 11 == 6) children[7]->transform()->SetLocalRotation(Random::rotation());
    if (step == 20) children[9]->transform()->SetParent(children[3]->transform());
    if (step == 30) children[9]->transform()->SetParent(p);
    StepPhysics(world);
    for (Collider* c : colliders) {
      const WorldShape exact = c->worldShape();
      const Vector3 origin = exact.center + Vector3(2.9f, 1.3f, -0.7f);
      const Vector3 toward = (exact.center - origin).normalized();
      float distance = 0;
      Vector3 normal;
      // Raycast normalises the direction it is given once more.
      ASSERT_TRUE(RayHitsShape(exact, origin, toward.normalized(), 100, distance, normal));
      RaycastHit hit;
      ASSERT_TRUE(Physics::Raycast(origin, toward, hit, 100));
      ASSERT_EQ(hit.collider, c) << "step " << step;
      EXPECT_EQ(hit.distance, distance) << "step " << step << " at " << exact.center;
    }
  }
}

}  // namespace
}  // namespace engine::physics_test
