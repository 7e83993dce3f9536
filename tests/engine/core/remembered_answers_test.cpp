// What the frame loop remembers between frames so that it need not work it out again: which
// passes a behaviour class takes part in, whether an object is active in the hierarchy, and the
// answer of a component cast per dynamic type. Each must give what working it out afresh gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core_fixture.h"

namespace engine::testing {
namespace {

// Update overridden by an intermediate class, privately by another, and LateUpdate only by the
// most derived: each callback must still arrive.
class Walker : public Behaviour {
 public:
  Journal journal;
  void Update() override { journal->push_back(name() + ".Update"); }
};
class Runner : public Walker {
 public:
  void LateUpdate() override { journal->push_back(name() + ".LateUpdate"); }
};
class Hidden : public Behaviour {
 public:
  Journal journal;

 private:
  void Update() override { journal->push_back(name() + ".Update"); }
  void OnGUI() override { journal->push_back(name() + ".OnGUI"); }
};
class Silent : public Behaviour {};

TEST_F(CoreTest, EveryOverriddenCallbackArrivesWhereverTheClassTreeDeclaresIt) {
  SceneObject* a = world.CreateObject("a");
  a->AddComponent<Runner>([&](Runner& r) { r.journal = journal; });
  SceneObject* b = world.CreateObject("b");
  b->AddComponent<Silent>();
  b->AddComponent<Hidden>([&](Hidden& h) { h.journal = journal; });
  SceneObject* c = world.CreateObject("c");
  c->AddComponent<Walker>([&](Walker& w) { w.journal = journal; });
  Frames(1);
  EXPECT_EQ(Take(), (Lines{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.OnGUI"}));

  // Destroyed and created ones leave and join each pass's list in creation order.
  Destroy(b);
  SceneObject* d = world.CreateObject("d");
  d->AddComponent<Runner>([&](Runner& r) { r.journal = journal; });
  Frames(2);
  EXPECT_EQ(Take(), (Lines{"a.Update", "c.Update", "d.Update", "a.LateUpdate", "d.LateUpdate",
                           "a.Update", "c.Update", "d.Update", "a.LateUpdate", "d.LateUpdate"}));
}

TEST_F(CoreTest, ActiveInHierarchyFollowsEveryChangeAbove) {
  SceneObject* top = world.CreateObject("top");
  SceneObject* middle = world.CreateObject("middle", top->transform());
  SceneObject* leaf = world.CreateObject("leaf", middle->transform());
  SceneObject* elsewhere = world.CreateObject("elsewhere");
  Record(leaf, "leaf");
  Frames(1);
  Take();

  struct Case {
    const char* change;
    std::function<void()> apply;
    bool active;
  };
  const Case cases[] = {
      {"top off", [&] { top->SetActive(false); }, false},
      {"middle off too", [&] { middle->SetActive(false); }, false},
      {"top on, middle still off", [&] { top->SetActive(true); }, false},
      {"middle on", [&] { middle->SetActive(true); }, true},
      {"elsewhere off", [&] { elsewhere->SetActive(false); }, true},
      {"middle moved under elsewhere",
       [&] { middle->transform()->SetParent(elsewhere->transform()); }, false},
      {"leaf moved to the root", [&] { leaf->transform()->SetParent(nullptr); }, true},
      {"leaf back under the inactive one",
       [&] { leaf->transform()->SetParent(middle->transform()); }, false},
      {"elsewhere on", [&] { elsewhere->SetActive(true); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    (void)leaf->activeInHierarchy();  // remembered before the change
    c.apply();
    EXPECT_EQ(leaf->activeInHierarchy(), c.active);
    Take();
    Frames(1);
    const Lines heard = Take(false);
    const bool updated = std::find(heard.begin(), heard.end(), "leaf.Update") != heard.end();
    EXPECT_EQ(updated, c.active);
  }
}

// Switches an object's activity from its Update.
class Switch : public Behaviour {
 public:
  SceneObject* target = nullptr;
  bool active = false;
  void Update() override { target->SetActive(active); }
};

// An object switched off or on by a behaviour earlier in the same pass has its behaviours'
// callbacks from that very pass on, as the change says.
TEST_F(CoreTest, ActivityChangedWithinAPassCountsForTheRestOfIt) {
  SceneObject* first = world.CreateObject("first");
  auto* flip = first->AddComponent<Switch>();
  SceneObject* parent = world.CreateObject("parent");
  SceneObject* leaf = world.CreateObject("leaf", parent->transform());
  Record(leaf, "leaf");
  flip->target = parent;
  flip->active = true;
  Frames(2);
  Take();
  for (bool active : {false, true, false}) {
    SCOPED_TRACE(active);
    flip->active = active;
    Frames(1);
    const Lines heard = Take(false);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "leaf.Update"), active ? 1 : 0);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "leaf.LateUpdate"), active ? 1 : 0);
  }
}

// Casts to concrete classes, a base class and an interface reached by a cross-cast.
class Pointer {
 public:
  virtual ~Pointer() = default;
};
class Plain : public Component {};
class Clickable : public Behaviour, public Pointer {};
class Button final : public Clickable {};

TEST(ComponentCasts, RepeatedCastsGiveWhatDynamicCastGives) {
  World world;
  std::vector<Component*> all;
  for (int i = 0; i < 3; ++i) {
    SceneObject* o = world.CreateObject("o");
    all.push_back(o->transform());
    all.push_back(o->AddComponent<Plain>());
    all.push_back(o->AddComponent<Clickable>());
    all.push_back(o->AddComponent<Button>());
    all.push_back(o->AddComponent<Recorder>());
  }
  for (int round = 0; round < 2; ++round)
    for (Component* c : all) {
      SCOPED_TRACE(c->TypeName());
      EXPECT_EQ(ComponentCast<Behaviour>(c), dynamic_cast<Behaviour*>(c));
      EXPECT_EQ(ComponentCast<Transform>(c), dynamic_cast<Transform*>(c));
      EXPECT_EQ(ComponentCast<Plain>(c), dynamic_cast<Plain*>(c));
      EXPECT_EQ(ComponentCast<Clickable>(c), dynamic_cast<Clickable*>(c));
      EXPECT_EQ(ComponentCast<Button>(c), dynamic_cast<Button*>(c));
      EXPECT_EQ(ComponentCast<Pointer>(c), dynamic_cast<Pointer*>(c));
    }
  SceneObject* first = all[0]->gameObject();
  EXPECT_EQ(first->GetComponent<Pointer>(), dynamic_cast<Pointer*>(all[2]));
  EXPECT_EQ(first->GetComponents<Clickable>().size(), 2u);
  EXPECT_EQ(first->GetComponent<Behaviour>(), all[2]);
}

}  // namespace
}  // namespace engine::testing
