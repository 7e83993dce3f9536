// The scene-object short-hands, on every receiver family.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/Scripts/Other/Extentions/extension_forwarding.h"
#include "game/frame/pos_saver.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_world.h"

namespace crowdpull {
namespace {

// The tests build one small tree of named objects, call the short-hands on it and compare the
// results with objects looked up by name. Tagged adds nothing to Behaviour; it is a marker, and
// where it sits in the tree decides what the typed look-ups find. The fixture creates parents
// before their children, and the order of creation gives the child indices used throughout. Each
// test starts with a new tree, so hiding, moving or destroying objects in one does not affect the
// next. Destruction is observed through Ref handles.
class Tagged : public Behaviour {};

// root
//   a (Tagged)
//     a0
//     a1 (Tagged)
//       a10
//   b
//   c (Tagged)
//     c0 (Tagged)
//   d (Tagged)
class HierarchyTest : public ::testing::Test {
 protected:
  // Without a parent the object is made at the top level. The name is also the map key, so a
  // repeated name would replace the earlier entry.
  SceneObject* Make(const char* name, SceneObject* parent = nullptr) {
    SceneObject* o = world.CreateObject(name, parent ? parent->transform() : nullptr);
    objects[name] = o;
    return o;
  }
  // Each call looks up its parent in objects, so the parent must have been made before. Below
  // root, a, b, c and d take the indices 0 to 3.
  void SetUp() override {
    Make("root");
    Make("a", objects["root"])->AddComponent<Tagged>();
    Make("a0", objects["a"]);
    Make("a1", objects["a"])->AddComponent<Tagged>();
    Make("a10", objects["a1"]);
    Make("b", objects["root"]);
    Make("c", objects["root"])->AddComponent<Tagged>();
    Make("c0", objects["c"])->AddComponent<Tagged>();
    Make("d", objects["root"])->AddComponent<Tagged>();
  }
  // at throws for an unknown name, where operator[] would insert a null entry and hide a typing
  // error.
  SceneObject* O(const char* name) { return objects.at(name); }

  engine::testing::TestWorld world;
  // These are plain pointers that are not reset on destruction, so tests that destroy an object
  // keep a Ref to it.
  std::map<std::string, SceneObject*> objects;
};

TEST_F(HierarchyTest, ChildPathsInEveryForm) {
  SceneObject* root = O("root");
  // A text path is read as its runs of digits, with anything else acting as a separator: "x0y1z"
  // means child 0, then child 1, and the dash in "0-1" is no minus sign. A path without digits has
  // no steps and stays on the object itself.
  struct Case {
    Transform* got;
    const char* expected;
  } cases[] = {
      {Child(root), "root"},
      {Child(root, ""), "root"},
      {Child(root, "no digits"), "root"},
      {Child(root, 0, 1), "a1"},
      {Child(root, "0 1"), "a1"},
      {Child(root, "0-1"), "a1"},
      {Child(root, "0/1/0"), "a10"},
      {Child(root, "x0y1z"), "a1"},
      {Child(root, ChildPath{3}), "d"},
      {Child(O("a"), "1"), "a1"},
  };
  for (const auto& c : cases) {
    // This has to stop the test, because the pointer is dereferenced next.
    ASSERT_NE(c.got, nullptr) << c.expected;
    EXPECT_EQ(c.got->gameObject()->name(), c.expected);
  }
  EXPECT_EQ(ChildGo(root), root);
  // The typed form walks the same path and then returns the component found on the object it
  // reaches.
  EXPECT_EQ(Child<Tagged>(root, "0 1"), O("a1")->GetComponent<Tagged>());
  EXPECT_EQ(Child<Tagged>(root, 1), nullptr) << "b holds no Tagged";
}

TEST_F(HierarchyTest, OutOfRangePathsAreReportedAndSurvived) {
  engine::testing::LogCapture log;
  SceneObject* root = O("root");
  // The root has the children 0 to 3, so 4 is the first index beyond them.
  EXPECT_EQ(Child(root, 4), nullptr);
  // The first step reaches a, but a has two children, so the second step fails.
  EXPECT_EQ(Child(root, "0 5"), nullptr);
  EXPECT_EQ(ChildGo(root, 9), nullptr);
  EXPECT_EQ(Child<Tagged>(root, 0, 7), nullptr);
  ChildHide(root, "7");  // nothing to hide, nothing breaks
  EXPECT_EQ(Parent(root), nullptr) << "the root has no parent";
  // Index 0 would be the root; one climb more leaves the tree.
  EXPECT_EQ(Parent(O("a"), 1), nullptr);
  // Each of the seven calls above logs one error: five child paths and two climbs to a parent.
  EXPECT_EQ(log.Count(LogType::Error), 7);
  EXPECT_THROW(Child(root, "99999999999"), EngineError) << "a piece too large for 32 bits";
  // A bare nullptr would not say which receiver type is meant, hence the cast.
  EXPECT_THROW(Child(static_cast<SceneObject*>(nullptr), 0), EngineError);
}

TEST_F(HierarchyTest, ParentsSiblingsAndChildLists) {
  SceneObject* a10 = O("a10");
  // The number counts the climbs beyond the direct parent, and a negative one is treated as 0.
  // From a10 that gives a1 for 0, a for 1 and root for 2.
  EXPECT_EQ(Parent(a10, 0), O("a1")->transform());
  EXPECT_EQ(Parent(a10, -3), O("a1")->transform());
  EXPECT_EQ(Parent(a10, 1), O("a")->transform());
  EXPECT_EQ(ParentGo(a10, 2), O("root"));
  // The first number climbs from a10 to a, and the rest is a child path from there, which leads to
  // a0.
  EXPECT_EQ(ParentChildGo(a10, 1, 0), O("a0"));
  EXPECT_EQ(ParentChild<Tagged>(O("c0"), 1, "0 1"), O("a1")->GetComponent<Tagged>());
  EXPECT_EQ(SiblingGo(O("c"), 2), O("c")) << "a sibling index may name the receiver";
  EXPECT_EQ(Sibling(O("c"), 1), O("b")->transform());

  SiblingHide(O("a"), 2);
  EXPECT_FALSE(O("c")->activeSelf());
  SiblingShow(O("a"), 2);
  EXPECT_TRUE(O("c")->activeSelf());
  // One climb beyond a takes a0 to the root, whose child 3 is d. It stays hidden for the child
  // lists below.
  ParentChildHide(O("a0"), 1, 3);
  EXPECT_FALSE(O("d")->activeSelf());

  EXPECT_EQ(Childs(O("root")).size(), 4u);
  EXPECT_EQ(ChildGos(O("a")), (std::vector<SceneObject*>{O("a0"), O("a1")}));
  // Children without a T are skipped and grandchildren are never looked at.
  std::vector<Tagged*> tagged = Childs<Tagged>(O("root"));
  ASSERT_EQ(tagged.size(), 3u);  // b has none; c0 is a grandchild; d is inactive but a child
  EXPECT_EQ(tagged[0]->gameObject(), O("a"));
  EXPECT_EQ(tagged[1]->gameObject(), O("c"));
  EXPECT_EQ(tagged[2]->gameObject(), O("d"));
  EXPECT_EQ(FindGo(O("root"), "a/a1/a10"), O("a10"));
  EXPECT_EQ(Find(O("root"), "nothing"), nullptr);
}

TEST_F(HierarchyTest, LookUpsAndTags) {
  SceneObject* a = O("a");
  O("a")->AddComponent<Tagged>();
  // Own components first, then the whole depth-first search, which starts on the object again.
  std::vector<Tagged*> all = Gca<Tagged>(a);
  // The two components of a come first, then the search finds those two again and the one on a1: 2
  // + 3 = 5.
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[0], all[2]);
  EXPECT_EQ(all[4]->gameObject(), O("a1"));
  EXPECT_EQ(Gca<Tagged>(O("b")).size(), 0u);
  // Going upwards, a1 holds one and a holds two.
  EXPECT_EQ(Gcsip<Tagged>(O("a10")).size(), 3u);
  EXPECT_EQ(Gcip<Tagged>(O("a0"))->gameObject(), a);
  EXPECT_TRUE(Contains<Tagged>(a));
  EXPECT_FALSE(Contains<Tagged>(O("b")));
  O("b")->SetTag("Obstacle");
  EXPECT_TRUE(Tag(O("b"), "Obstacle"));
  // With no UI component on b yet, the colour passed in comes back; once a Text is added, its
  // colour is returned.
  EXPECT_EQ(UiCol(O("b"), Color(0.1f, 0.2f, 0.3f, 0.4f)), Color(0.1f, 0.2f, 0.3f, 0.4f));
  O("b")->AddComponent<Text>([](Text& t) { t.color = Color::red(); });
  EXPECT_EQ(UiCol(O("b")), Color::red());
  EXPECT_THROW(RbNoG(O("b")), EngineError) << "no rigid body to change";
}

TEST_F(HierarchyTest, EditingAndDestroying) {
  SceneObject* root = O("root");
  // The order becomes b, c, d, a, so a has index 3. The two calls after the check turn it into a,
  // c, d, b.
  SibLast(O("a"));
  EXPECT_EQ(SibIdx(O("a")), 3);
  SibFirst(O("a"));
  SibIdx(O("b"), 3);
  EXPECT_EQ(ChildGo(root, 3), O("b"));
  O("b")->transform()->SetPosition({1, 2, 3});
  Parent(O("b"), O("a10")->transform());
  EXPECT_EQ(O("b")->transform()->position(), Vector3(1, 2, 3)) << "the world placement stays";

  Ref<SceneObject> c(O("c")), d(O("d"));
  DestroyChilds<Tagged>(root, 1);  // a, c, d hold Tagged: c and d go
  world.Step(1.0f / 60);
  EXPECT_FALSE(c);
  EXPECT_FALSE(d);
  // The handle is accepted as a receiver like a plain pointer.
  EXPECT_TRUE(Enabled(Ref<SceneObject>(O("a"))));
  EXPECT_FALSE(Enabled(c)) << "a destroyed object is not enabled";
  Hide(root);
  EXPECT_TRUE(Enabled(O("a"))) << "only the object's own flag counts";
  // Of the children with a Tagged only a is left, so the 5 reaches past the end of the list and
  // the call throws.
  EXPECT_THROW(DestroyChilds<Tagged>(root, 0, 5), EngineError);
}

// The toolkit's Destroy takes a component's whole object, whatever the static type of the
// pointer; the engine's DestroyComponent takes only the component.
TEST_F(HierarchyTest, DestroyOnAComponentTakesItsObjectThroughAnyPointerType) {
  Ref<SceneObject> a(O("a")), c(O("c")), d(O("d"));
  // The two pointers differ in static type, Tagged* and Component*, so a Destroy chosen by pointer
  // type would treat them differently.
  Tagged* derived = O("a")->GetComponent<Tagged>();
  Component* base = O("c")->GetComponent<Tagged>();
  Destroy(derived);
  Destroy(base);
  EXPECT_FALSE(a);
  EXPECT_FALSE(c) << "a base-typed pointer destroys the object too";

  // One handle follows the component and d follows its object, so the checks can tell which of the
  // two was destroyed.
  Ref<Component> tagged(O("d")->GetComponent<Tagged>());
  DestroyComponent(tagged.get());
  EXPECT_FALSE(tagged);
  EXPECT_TRUE(d) << "DestroyComponent leaves the object";
}

TEST_F(HierarchyTest, TransformShortHands) {
  SceneObject* b = O("b");
  Tp(b, 1, 2, 3);
  // Sets y alone; x and z keep their values.
  TpY(b, 5);
  EXPECT_EQ(Tp(b), Vector3(1, 5, 3));
  // Adds to x and z, taking (1, 5, 3) to (2, 5, 4).
  TpDxz(b, 1, 1);
  EXPECT_EQ(Tp(b), Vector3(2, 5, 4));
  TlsXz(b, 2, 3);
  EXPECT_EQ(Tls(b), Vector3(2, 1, 3));
  TeY(b, 90);
  EXPECT_NEAR(Te(b).y, 90, 1e-3f);
  // The sum is 390 degrees, which is read back as 30.
  TeDy(b, 300);  // reads back in [0, 360)
  EXPECT_NEAR(Te(b).y, 30, 1e-3f);
  EXPECT_EQ(Ts(b), Vector3(2, 1, 3));
  // Moving the root carries b along: its local position stays the same while its world x grows by
  // 10.
  O("root")->transform()->SetPosition({10, 0, 0});
  EXPECT_EQ(Tlp(b), Vector3(2, 5, 4)) << "the root was at the origin";
  EXPECT_EQ(Tp(b), Vector3(12, 5, 4));
  // The local position becomes (2, 5, 0), which is (12, 5, 0) in the world. That point is b's own
  // origin, so converting it into b's space gives zero whatever its turn and scale.
  TlpD(b, 0, 0, -4);
  EXPECT_EQ(TfInvPnt(b, 12, 5, 0), Vector3());
}

TEST_F(HierarchyTest, EveryReceiverFamilyActsOnTheSameObject) {
  SceneObject* a = O("a");
  Tagged* tagged = a->GetComponent<Tagged>();
  a->AddComponent<RigidBody>();
  Collision collision;
  // The collision leads to the object through its rigid body, while the 2-D one holds a handle to
  // the object itself.
  collision.rigidbody = a->GetComponent<RigidBody>();
  Collision2D collision2d{Ref<SceneObject>(a)};
  Ref<Tagged> handle(tagged);

  // The generic lambda is compiled anew for each receiver type, so a short-hand without a form for
  // one of them fails to build.
  auto check = [&](const auto& receiver, const char* family) {
    SCOPED_TRACE(family);
    EXPECT_EQ(Child(receiver, 1, 0), O("a10")->transform());
    EXPECT_EQ(ChildGo(receiver, "1"), O("a1"));
    EXPECT_EQ(Gc<Tagged>(receiver), tagged);
    EXPECT_EQ(Child<Tagged>(receiver, "1"), O("a1")->GetComponent<Tagged>());
    EXPECT_EQ(ParentGo(receiver), O("root"));
    TpX(receiver, 7);
    EXPECT_EQ(Tp(a).x, 7);
    // Reset through the plain object, so that the next family has to move it to 7 again.
    TpX(a, 0);
    ChildHide(receiver, 0);
    EXPECT_FALSE(O("a0")->activeSelf());
    ChildShow(receiver, "0");
    EXPECT_TRUE(O("a0")->activeSelf());
    RbNoG(receiver);
    EXPECT_FALSE(a->GetComponent<RigidBody>()->useGravity);
    // Turns gravity back on, so that RbNoG has something to change for the next family.
    RbUseG(receiver);
    EXPECT_TRUE(Enabled(receiver));
  };
  check(a, "scene object");
  check(tagged, "component");
  check(a->transform(), "transform");
  check(handle, "component handle");
  check(collision, "collision");
  check(collision2d, "2-D collision");

  Ref<SceneObject> gone(O("d"));
  Destroy(O("d")->GetComponent<Tagged>());  // destroys the object, not just the component
  world.Step(1.0f / 60);
  EXPECT_FALSE(gone);
}

}  // namespace
}  // namespace crowdpull
