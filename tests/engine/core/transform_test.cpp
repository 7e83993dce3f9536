/*
 * Checks how transforms convert between local and world space, how they change parents and how
 * children are ordered and found. Most placement tests hang objects under the parent from
 * MakeParent, whose shift, quarter turn and scale make a skipped or misordered step visible in the
 * numbers. Results are compared within a small tolerance, because the turns go through rounded
 * trigonometry. The last test links the tree to the lifecycle: moving an object under an inactive
 * parent disables its components.
 */
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "engine/core/error.h"

namespace engine::testing {
namespace {

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected,
                                float tolerance = 1e-4f) {
  // One distance covers all three axes, and a result exactly at the tolerance still passes.
  const float d = Vector3::Distance(actual, expected);
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is " << d << " from ("
         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

::testing::AssertionResult SameTurn(const Quaternion& a, const Quaternion& b) {
  // Equal rotations turn every axis the same way.
  for (const Vector3& v : {Vector3::right(), Vector3::up(), Vector3::forward()})
    if (Vector3::Distance(a * v, b * v) > 1e-4f)
      return ::testing::AssertionFailure() << "the rotations differ";
  // Comparing the turned axes rather than the components accepts q and -q, which are the same
  // rotation.
  return ::testing::AssertionSuccess();
}

// Gives the children in sibling order, so one comparison checks the whole arrangement.
std::vector<std::string> ChildNames(const Transform* t) {
  std::vector<std::string> names;
  for (const Transform* c : t->children()) names.push_back(c->name());
  return names;
}

class TransformTest : public CoreTest {
 protected:
  // A parent at (1, 2, 3), turned 90° about y, scaled 2.
  Transform* MakeParent() {
    Transform* p = world.CreateObject("Parent")->transform();
    p->SetLocalPosition({1, 2, 3});
    p->SetLocalEulerAngles({0, 90, 0});
    p->SetLocalScale({2, 2, 2});
    return p;
  }
};

TEST_F(TransformTest, PointsAndDirectionsConvertThroughRotationAndScale) {
  Transform* p = MakeParent();
  // +x turned 90° about y points to -z (left-handed, y up); scale 2 doubles it.
  EXPECT_TRUE(Near(p->TransformPoint({1, 0, 0}), {1, 2, 1}));
  // A direction takes only the turn and keeps its length of 1; the vector below also takes the
  // scale, and neither takes the position.
  EXPECT_TRUE(Near(p->TransformDirection({1, 0, 0}), {0, 0, -1}));
  EXPECT_TRUE(Near(p->TransformVector({1, 0, 0}), {0, 0, -2}));
  EXPECT_TRUE(Near(p->forward(), {1, 0, 0}));

  const Vector3 points[] = {{0, 0, 0}, {1, 2, 3}, {-4, 0.5f, 7}};
  // Going there and back must return each point, and the matrix must agree with the direct
  // conversion.
  for (const Vector3& q : points) {
    EXPECT_TRUE(Near(p->InverseTransformPoint(p->TransformPoint(q)), q));
    EXPECT_TRUE(Near(p->localToWorldMatrix().MultiplyPoint3x4(q), p->TransformPoint(q)));
    EXPECT_TRUE(Near(p->InverseTransformVector(p->TransformVector(q)), q));
  }
}

TEST_F(TransformTest, WorldAndLocalPlacementRoundTripUnderAParent) {
  Transform* p = MakeParent();
  Transform* c = world.CreateObject("Child", p)->transform();
  EXPECT_TRUE(Near(c->position(), {1, 2, 3}));  // created at the parent's origin

  c->SetPosition({5, -1, 2});
  EXPECT_TRUE(Near(c->position(), {5, -1, 2}));
  // By hand: less the parent's position this is (4, -3, -1), turned back (1, -3, 4), and halved
  // (0.5, -1.5, 2).
  EXPECT_TRUE(Near(c->localPosition(), p->InverseTransformPoint({5, -1, 2})));
  const Quaternion turn = Quaternion::Euler(10, 20, 30);
  c->SetRotation(turn);
  EXPECT_TRUE(SameTurn(c->rotation(), turn));
  // Setting position and rotation leaves the scale alone: the child's own 1 times the parent's 2.
  EXPECT_TRUE(Near(c->lossyScale(), {2, 2, 2}));
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValues) {
  Transform* p = MakeParent();
  Transform* kept = world.CreateObject("Kept")->transform();
  kept->SetPosition({5, 0, 0});
  kept->SetEulerAngles({0, 45, 0});
  // Keeps the world placement by default, so the local values have to be recomputed.
  kept->SetParent(p);
  EXPECT_TRUE(Near(kept->position(), {5, 0, 0}));
  EXPECT_TRUE(SameTurn(kept->rotation(), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(Near(kept->lossyScale(), {1, 1, 1}));
  // Under a parent scaled 2, a local scale of 0.5 is what keeps the world scale at 1.
  EXPECT_TRUE(Near(kept->localScale(), {0.5f, 0.5f, 0.5f}));

  Transform* local = world.CreateObject("Local")->transform();
  local->SetLocalPosition({1, 0, 0});
  local->SetParent(p, false);
  EXPECT_TRUE(Near(local->localPosition(), {1, 0, 0}));
  // The kept local (1, 0, 0) is doubled, turned to (0, 0, -2) and shifted by (1, 2, 3).
  EXPECT_TRUE(Near(local->position(), {1, 2, 1}));

  kept->SetParent(nullptr);  // back to a root, still in place
  EXPECT_TRUE(Near(kept->position(), {5, 0, 0}));
  EXPECT_EQ(kept->parent(), nullptr);
  // A transform that becomes a root again joins the end of the root list.
  EXPECT_EQ(world.roots().back(), kept->gameObject());

  LogCapture log;
  // Accepting this would close a loop, and any walk up the parents would never end.
  p->SetParent(local);  // a parent under its own child: refused
  EXPECT_EQ(p->parent(), nullptr);
  EXPECT_EQ(log.Of(LogType::Error).size(), 1u);
}

TEST_F(TransformTest, SiblingOrderAndLookups) {
  Transform* root = world.CreateObject("Root")->transform();
  for (const char* name : {"a", "b", "c"}) world.CreateObject(name, root);
  // These pointers follow the transforms, not the slots, so they stay right through the reordering
  // below.
  Transform* c = root->GetChild(2);
  Transform* a = root->GetChild(0);

  // Moving one child shifts the others along and keeps their order among themselves.
  c->SetSiblingIndex(0);
  EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  c->SetAsLastSibling();
  EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"a", "b", "c"}));
  c->SetAsFirstSibling();
  EXPECT_EQ(c->GetSiblingIndex(), 0);
  a->SetSiblingIndex(99);  // clamped to the end
  EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"c", "b", "a"}));

  Transform* deep = world.CreateObject("deep", root->Find("b"))->transform();
  // A path is relative to the transform searched from; a part that is not found gives null.
  EXPECT_EQ(root->Find("b/deep"), deep);
  EXPECT_EQ(root->Find("b/none"), nullptr);
  EXPECT_EQ(SceneObject::Find("Root/b/deep"), deep->gameObject());
  // A bare name also finds an object deep in the tree, not only a root.
  EXPECT_EQ(SceneObject::Find("deep"), deep->gameObject());
  deep->gameObject()->SetActive(false);
  EXPECT_EQ(SceneObject::Find("Root/b/deep"), nullptr);  // active objects only
  EXPECT_EQ(SceneObject::Find("deep"), nullptr);

  EXPECT_TRUE(deep->IsChildOf(root));
  EXPECT_EQ(deep->root(), root);
  // Root still has three children, as deep hangs under b, so 3 is the first index past the end.
  // Unlike a failed Find, a bad index throws.
  for (int index : {-1, 3, 100}) {
    SCOPED_TRACE(index);
    EXPECT_THROW(root->GetChild(index), EngineError);
  }
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisablesTheChild) {
  SceneObject* hidden = world.CreateObject("Hidden");
  hidden->SetActive(false);
  SceneObject* child = world.CreateObject("Child");
  Record(child, "C");
  // Drops the entries from creation, so the next Take holds only what the move causes.
  Take();
  child->transform()->SetParent(hidden->transform());
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag is untouched, which is why leaving the hidden parent enables it again
  // without a SetActive call.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(Take(), Lines{"C.OnDisable"});
  child->transform()->SetParent(nullptr);
  EXPECT_EQ(Take(), Lines{"C.OnEnable"});
}

}  // namespace
}  // namespace engine::testing
