// Remembered world values: after any mix of local changes, world moves and new parents, every
// world value read (and every point or vector converted) is bit for bit the one a fresh walk up
// the parents gives, and the placement stamp rises exactly when something above (or the
// transform itself) changed.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/core/random.h"

namespace engine::testing {
namespace {

// The world values worked out from the local ones alone, in the order the transform documents.
Vector3 FreshPoint(const Transform* t, const Vector3& p) {
  // Scale first, then rotation, then position: with scale 2, no turn and position (5, 0, 0), the
  // point (1, 0, 0) becomes (7, 0, 0) before the parent gets it. The comparisons are bit for bit
  // and float rounding depends on the order of operations, so a mathematically equal rearrangement
  // here could still fail the tests.
  const Vector3 local =
      t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), p);
  return t->parent() ? FreshPoint(t->parent(), local) : local;
}
Vector3 FreshInversePoint(const Transform* t, const Vector3& p) {
  // The recursion comes first, so the root's placement is undone before its child's, the reverse
  // of the climb in FreshPoint.
  const Vector3 local = t->parent() ? FreshInversePoint(t->parent(), p) : p;
  // A zero scale has no inverse, so that axis gives 0 instead of infinity, while 0.5 gives 2.
  auto inverse = [](float v) { return v == 0 ? 0.0f : 1.0f / v; };
  const Vector3 s = t->localScale();
  // Undoes the three local steps backwards: position subtracted, rotation turned back, scale
  // divided out.
  return Vector3::Scale(Vector3(inverse(s.x), inverse(s.y), inverse(s.z)),
                        Quaternion::Inverse(t->localRotation()) * (local - t->localPosition()));
}
// Same climb as FreshPoint but without positions, so moving a transform leaves its converted
// vectors alone while turns and scales still count.
Vector3 FreshVector(const Transform* t, const Vector3& v) {
  const Vector3 local = t->localRotation() * Vector3::Scale(t->localScale(), v);
  return t->parent() ? FreshVector(t->parent(), local) : local;
}
Vector3 FreshPosition(const Transform* t) {
  // Its own rotation and scale do not affect where a transform stands, so the walk starts at the
  // parent with the local position.
  return t->parent() ? FreshPoint(t->parent(), t->localPosition()) : t->localPosition();
}
Quaternion FreshRotation(const Transform* t) {
  // The parent's rotation stands on the left because the right-hand factor is applied first.
  // Swapping them would give another result once two turns have different axes.
  return t->parent() ? FreshRotation(t->parent()) * t->localRotation() : t->localRotation();
}
Vector3 FreshScale(const Transform* t) {
  // Multiplied axis by axis with no regard to the turns in between, so under rotated, uneven
  // parents this is not the exact scale contained in the matrix.
  return t->parent() ? Vector3::Scale(FreshScale(t->parent()), t->localScale()) : t->localScale();
}
Matrix4x4 FreshMatrix(const Transform* t) {
  const Matrix4x4 local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
  // The products group from the root down, as (root * middle) * leaf. Grouping them the other way
  // can round differently in the last bits.
  return t->parent() ? FreshMatrix(t->parent()) * local : local;
}

template <class T>
bool SameBits(const T& a, const T& b) {
  // Stricter than ==: 0.0 and -0.0 count as different, and identical NaN bits count as equal. T
  // must have no padding, whose bytes could differ between equal values.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

class TransformRememberedTest : public CoreTest {};

TEST_F(TransformRememberedTest, WorldValuesMatchAFreshWalkAfterEveryKindOfChange) {
  // A fixed seed makes the mix of changes and reads repeatable. Adding or removing a Random call
  // anywhere below shifts everything drawn after it.
  Random::InitState(11);
  // Two chains of four and a loose object, with turns and uneven scales everywhere.
  std::vector<Transform*> all;
  for (int chain = 0; chain < 2; ++chain) {
    // Reset for each chain, so T0 and T4 are roots, with T1 to T3 and T5 to T7 below them.
    Transform* parent = nullptr;
    for (int depth = 0; depth < 4; ++depth) {
      Transform* t = world.CreateObject("T" + std::to_string(all.size()), parent)->transform();
      t->SetLocalPosition(Random::insideUnitSphere() * 5.0f);
      t->SetLocalRotation(Random::rotation());
      t->SetLocalScale({Random::Range(0.5f, 2.0f), Random::Range(0.5f, 2.0f), 1.5f});
      all.push_back(t);
      parent = t;
    }
  }
  all.push_back(world.CreateObject("Loose")->transform());

  // The size itself is passed as the upper bound, so the pick relies on the integer Range leaving
  // that end out.
  auto any = [&] { return all[std::size_t(Random::Range(0, int(all.size())))]; };
  const std::vector<std::pair<const char*, std::function<void(Transform*)>>> changes = {
      {"local position", [](Transform* t) { t->SetLocalPosition(Random::insideUnitSphere()); }},
      {"local rotation", [](Transform* t) { t->SetLocalRotation(Random::rotation()); }},
      {"local scale",
       [](Transform* t) { t->SetLocalScale(Vector3::one() * Random::Range(0.5f, 2.0f)); }},
      {"local euler angles",
       [](Transform* t) {
         t->SetLocalEulerAngles({10, 20, 30});
       }},
      {"world position", [](Transform* t) { t->SetPosition(Random::insideUnitSphere() * 3.0f); }},
      {"world rotation", [](Transform* t) { t->SetRotation(Random::rotation()); }},
      {"translate",
       [](Transform* t) {
         t->Translate({0.5f, 0, 0});
       }},
      {"rotate",
       [](Transform* t) {
         t->Rotate({0, 15, 0}, Space::World);
       }},
      {"look at", [](Transform* t) { t->LookAt(Vector3(9, 1, 2)); }},
      {"same value again", [](Transform* t) { t->SetLocalPosition(t->localPosition()); }},
      {"new parent keeping the world placement",
       [&](Transform* t) {
         Transform* p = any();
         // A parent picked from below t would close the hierarchy into a loop, so that round
         // changes nothing and only reads.
         if (!p->IsChildOf(t)) t->SetParent(p, true);
       }},
      {"new parent keeping the local values",
       [&](Transform* t) {
         Transform* p = any();
         if (!p->IsChildOf(t)) t->SetParent(p, false);
       }},
      {"made a root", [](Transform* t) { t->SetParent(nullptr); }},
  };

  // Only four reads follow each change, so many transforms stay unread for several rounds and a
  // later read meets values that went stale through more than one change.
  for (int round = 0; round < 400; ++round) {
    const auto& [what, change] = changes[std::size_t(Random::Range(0, int(changes.size())))];
    change(any());
    // Read a few transforms in a random order, some twice, children before their parents too.
    for (int read = 0; read < 4; ++read) {
      const Transform* t = any();
      SCOPED_TRACE(std::string("after a change of ") + what + ", reading " + t->name());
      // The fresh walks use local values and parent links only, so they neither depend on the
      // remembered values nor refresh them.
      ASSERT_TRUE(SameBits(t->position(), FreshPosition(t)));
      ASSERT_TRUE(SameBits(t->rotation(), FreshRotation(t)));
      ASSERT_TRUE(SameBits(t->lossyScale(), FreshScale(t)));
      ASSERT_TRUE(SameBits(t->localToWorldMatrix(), FreshMatrix(t)));
      // A direction takes the rotation alone, so its length is not changed by any scale on the way
      // up.
      ASSERT_TRUE(SameBits(t->TransformDirection(Vector3::forward()),
                           FreshRotation(t) * Vector3::forward()));
      // Three different magnitudes and a negative one, so swapped axes or a lost sign would show.
      const Vector3 p(1.5f, -2, 0.25f);
      ASSERT_TRUE(SameBits(t->TransformPoint(p), FreshPoint(t, p)));
      ASSERT_TRUE(SameBits(t->InverseTransformPoint(p), FreshInversePoint(t, p)));
      ASSERT_TRUE(SameBits(t->TransformVector(p), FreshVector(t, p)));
    }
  }
}

TEST_F(TransformRememberedTest, PlacementStampRisesExactlyWhenThisOrAnAncestorChanges) {
  struct Case {
    const char* what;
    std::function<void(Transform* root, Transform* mid, Transform* leaf, Transform* other)> change;
    bool moves;  // whether the leaf's stamp must rise
  };
  const Case cases[] = {
      {"reading world values",
       [](Transform*, Transform* m, Transform* l, Transform*) {
         (void)l->position(), (void)m->rotation(), (void)l->localToWorldMatrix();
       },
       false},
      {"the same local values again",
       [](Transform*, Transform* m, Transform*, Transform*) {
         // Writing back equal values must be recognised as no change, or the stamp would rise for
         // nothing.
         m->SetLocalPosition(m->localPosition());
         m->SetLocalRotation(m->localRotation());
         m->SetLocalScale(m->localScale());
       },
       false},
      {"a sibling moving",
       [](Transform*, Transform*, Transform*, Transform* o) {
         // The other transform hangs under the root beside the middle one, so the leaf is not
         // below it.
         o->SetLocalPosition({4, 4, 4});
       },
       false},
      {"its own local position",
       [](Transform*, Transform*, Transform* l, Transform*) {
         l->SetLocalPosition({0, 1, 0});
       },
       true},
      {"the root turning",
       [](Transform* r, Transform*, Transform*, Transform*) {
         r->SetLocalRotation(Quaternion::Euler(0, 30, 0));
       },
       true},
      {"the middle scaling",
       [](Transform*, Transform* m, Transform*, Transform*) {
         m->SetLocalScale({2, 2, 2});
       },
       true},
      {"the middle taking a new parent",
       [](Transform*, Transform* m, Transform*, Transform* o) { m->SetParent(o, false); }, true},
      {"itself made a root in place",
       [](Transform*, Transform*, Transform* l, Transform*) { l->SetParent(nullptr, true); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case builds its own four objects. Those of earlier cases stay in the world under the
    // same names, which does no harm because they are reached by pointer.
    Transform* root = world.CreateObject("Root")->transform();
    root->SetLocalPosition({1, 2, 3});
    Transform* mid = world.CreateObject("Mid", root)->transform();
    mid->SetLocalPosition({0, 0, 1});
    Transform* leaf = world.CreateObject("Leaf", mid)->transform();
    Transform* other = world.CreateObject("Other", root)->transform();
    // Read before the change so that a world value has already been worked out, and the last check
    // can catch one that was wrongly kept.
    const Vector3 before = leaf->position();
    const std::uint64_t stamp = leaf->placementStamp();
    c.change(root, mid, leaf, other);
    EXPECT_EQ(leaf->placementStamp() != stamp, c.moves);
    if (!c.moves) {
      // An unchanged stamp promises an unchanged placement, down to the bits.
      EXPECT_TRUE(SameBits(leaf->position(), before));
    }
    EXPECT_TRUE(SameBits(leaf->position(), FreshPosition(leaf)));
  }
}

// The subtree stamp of a transform rises when the objects below it change (one joins, leaves,
// is destroyed or moves in the order) and with nothing else: not with moves, activity or
// components, and not with changes beside it.
TEST_F(TransformRememberedTest, SubtreeStampRisesExactlyWhenTheObjectsBelowChange) {
  struct Parts {
    // The two leaves are siblings under mid, and apart is a separate root.
    Transform *root, *mid, *leaf, *leaf2, *apart;
  };
  struct Case {
    const char* what;
    std::function<void(World&, const Parts&)> change;
    // There is no flag for leaf2, since one case destroys it and its stamp could not be read
    // afterwards.
    bool root, mid, leaf, apart;  // whose stamps must rise
  };
  // The flags run root, mid, leaf, apart. A change counts for the parent whose children changed
  // and for its ancestors, not for the child itself: moving leaf under apart raises mid and root
  // on the old side and apart on the new one, but leaf's own subtree is as before.
  const Case cases[] = {
      {"moves and turns",
       [](World&, const Parts& p) {
         p.leaf->SetPosition({3, 0, 0});
         p.mid->SetLocalRotation(Quaternion::Euler(0, 45, 0));
         p.root->SetLocalScale({2, 2, 2});
       },
       false, false, false, false},
      {"activity and components",
       [](World&, const Parts& p) {
         p.leaf->gameObject()->SetActive(false);
         p.mid->gameObject()->AddComponent<Recorder>();
       },
       false, false, false, false},
      {"a new child far below", [](World& w, const Parts& p) { w.CreateObject("New", p.leaf); },
       true, true, true, false},
      {"a child moved in the order", [](World&, const Parts& p) { p.leaf2->SetAsFirstSibling(); },
       true, true, false, false},
      {"a child moved elsewhere", [](World&, const Parts& p) { p.leaf->SetParent(p.apart); }, true,
       true, false, true},
      {"a child destroyed",
       [](World& w, const Parts& p) { w.DestroyImmediate(p.leaf2->gameObject()); }, true, true,
       false, false},
      {"a change beside it", [](World& w, const Parts& p) { w.CreateObject("Beside", p.apart); },
       false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Parts p;
    p.root = world.CreateObject("Root")->transform();
    p.mid = world.CreateObject("Mid", p.root)->transform();
    p.leaf = world.CreateObject("Leaf", p.mid)->transform();
    p.leaf2 = world.CreateObject("Leaf2", p.mid)->transform();
    p.apart = world.CreateObject("Apart")->transform();
    const Parts before = p;
    // Taken before the change, in the same order as the four checks below.
    const std::uint64_t stamps[] = {p.root->subtreeStamp(), p.mid->subtreeStamp(),
                                    p.leaf->subtreeStamp(), p.apart->subtreeStamp()};
    c.change(world, p);
    EXPECT_EQ(before.root->subtreeStamp() != stamps[0], c.root);
    EXPECT_EQ(before.mid->subtreeStamp() != stamps[1], c.mid);
    EXPECT_EQ(before.leaf->subtreeStamp() != stamps[2], c.leaf);
    EXPECT_EQ(before.apart->subtreeStamp() != stamps[3], c.apart);
  }
}

}  // namespace
}  // namespace engine::testing
