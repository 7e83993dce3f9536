#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core_fixture.h"
#include "engine/core/error.h"

namespace engine::testing {
namespace {

// Destroys a target from its Update and notes whether the target is still usable afterwards.
class Destroyer : public Behaviour {
 public:
  Journal journal;
  SceneObject* target = nullptr;
  float delay = 0;
  bool fired = false;
  void Update() override {
    if (fired) return;
    fired = true;
    Ref<SceneObject> handle(target);
    gameObject()->world().Destroy(target, delay);
    journal->push_back(std::string("destroyed; handle ") + (handle ? "alive" : "dead"));
  }
};

TEST_F(CoreTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  SceneObject* doomed = world.CreateObject("Doomed");
  SceneObject* child = world.CreateObject("Child", doomed->transform());
  Record(doomed, "P");
  Record(child, "C");
  // Created after the target, so the target's Update has already run this frame.
  world.CreateObject("Destroyer")->AddComponent<Destroyer>([&](Destroyer& d) {
    d.journal = journal;
    d.target = doomed;
  });
  Ref<SceneObject> parentRef(doomed), childRef(child);
  Ref<Recorder> recorderRef(child->GetComponent<Recorder>());
  Take();
  world.Step(kFrame);
  EXPECT_EQ(Take(false),
            (Lines{"P.Start", "C.Start", "P.Update", "C.Update", "destroyed; handle alive",
                   "P.LateUpdate", "C.LateUpdate", "P.OnGUI", "C.OnGUI", "P.OnDisable",
                   "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(recorderRef);
  EXPECT_EQ(world.AllObjects().size(), 1u);
  EXPECT_EQ(world.roots().size(), 1u);
}

TEST_F(CoreTest, DelayedDestroyCountsGameTime) {
  SceneObject* doomed = world.CreateObject("Doomed");
  Ref<SceneObject> handle(doomed);
  world.Destroy(doomed, 0.5f);
  Frames(29);
  EXPECT_TRUE(handle);
  world.time().timeScale = 0;  // paused: the delay stands still
  Frames(100);
  EXPECT_TRUE(handle);
  world.time().timeScale = 1;
  Frames(1);
  EXPECT_FALSE(handle);
}

TEST_F(CoreTest, DestroyingAComponentLeavesItsObject) {
  SceneObject* o = world.CreateObject("Obj");
  auto* r = Record(o, "R");
  Ref<Recorder> handle(r);
  world.DestroyComponent(r);
  EXPECT_FALSE(handle);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(Take(), (Lines{"R.Awake", "R.OnEnable", "R.OnDisable", "R.OnDestroy"}));

  LogCapture log;
  world.DestroyComponent(o->transform());  // refused: a transform goes only with its object
  EXPECT_EQ(log.Of(LogType::Error).size(), 1u);
  EXPECT_NE(o->transform(), nullptr);
}

// Destroys a component of its own object from Update, then looks the component up again.
class ComponentDestroyer : public Behaviour {
 public:
  Component* target = nullptr;
  bool markedAfter = false;
  bool foundAfter = true;
  void Update() override {
    if (!target) return;
    gameObject()->world().DestroyComponent(target);
    markedAfter = target->markedForDestroy();
    foundAfter = gameObject()->GetComponent<Recorder>() != nullptr;
    target = nullptr;
  }
};

TEST_F(CoreTest, ADestroyedComponentIsMarkedUntilTheFrameEnds) {
  SceneObject* o = world.CreateObject("Obj");
  auto* r = Record(o, "R");
  auto* d = o->AddComponent<ComponentDestroyer>([&](ComponentDestroyer& c) { c.target = r; });
  Ref<Recorder> handle(r);
  EXPECT_FALSE(r->markedForDestroy());
  EXPECT_FALSE(o->transform()->markedForDestroy());
  world.Step(kFrame);
  // Inside the frame the component was marked and no longer found; at its end it went.
  EXPECT_TRUE(d->markedAfter);
  EXPECT_FALSE(d->foundAfter);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(d->markedForDestroy());
}

TEST_F(CoreTest, DestroyedHandleTestsFalseAndRaisesOnUse) {
  SceneObject* o = world.CreateObject("Gone");
  Ref<SceneObject> handle(o);
  Ref<Transform> transformRef(o->transform());
  Ref<SceneObject> empty;
  EXPECT_TRUE(handle);
  EXPECT_EQ(handle->name(), "Gone");
  world.Destroy(o);
  EXPECT_FALSE(handle);
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_TRUE(handle == nullptr);
  EXPECT_THROW((void)handle->name(), EngineError);
  EXPECT_THROW((void)*transformRef, EngineError);
  EXPECT_THROW((void)empty->name(), EngineError);
}

// Runs `body` once, from its first Update: inside a frame, where a destroy only marks.
class InFrame : public Behaviour {
 public:
  std::function<void()> body;
  void Update() override {
    if (body) std::exchange(body, nullptr)();
  }
};

class Marker : public Behaviour {};

// Every look-up passes over an object marked for destroy and what is under it, from the moment
// it is marked; the hierarchy keeps it (by index) until the end of the frame.
TEST_F(CoreTest, NoLookUpFindsWhatIsMarkedForDestroy) {
  SceneObject* shelf = world.CreateObject("Shelf");
  SceneObject* box = world.CreateObject("Box", shelf->transform());
  SceneObject* lid = world.CreateObject("Lid", box->transform());
  box->AddComponent<Marker>();
  lid->AddComponent<Recorder>();
  lid->SetTag("Lid");
  SceneObject* fresh = nullptr;
  struct Case {
    const char* lookUp;
    std::function<bool()> finds;  // the doomed object or what it holds
  };
  std::vector<Case> cases{
      {"SceneObject::Find name", [&] { return SceneObject::Find("Lid") != nullptr; }},
      {"SceneObject::Find path", [&] { return SceneObject::Find("Shelf/Box") != fresh; }},
      {"Transform::Find", [&] { return shelf->transform()->Find("Box") != fresh->transform(); }},
      {"Transform::Find path", [&] { return shelf->transform()->Find("Box/Lid") != nullptr; }},
      {"FindWithTag", [&] { return SceneObject::FindWithTag("Lid") != nullptr; }},
      {"FindObjectsWithTag", [&] { return !SceneObject::FindObjectsWithTag("Lid").empty(); }},
      {"FindObjectOfType", [&] { return world.FindObjectOfType<Recorder>() != nullptr; }},
      {"FindObjectsOfType", [&] { return !world.FindObjectsOfType<Marker>().empty(); }},
      {"AllObjects", [&] { return std::ranges::count(world.AllObjects(), lid) > 0; }},
      {"GetComponentInChildren",
       [&] { return shelf->GetComponentInChildren<Recorder>() != nullptr; }},
      {"GetComponentsInChildren",
       [&] { return !shelf->GetComponentsInChildren<Marker>().empty(); }},
      {"GetComponentInParent", [&] { return lid->GetComponentInParent<Marker>() != nullptr; }},
  };
  bool ran = false;
  world.CreateObject("Runner")->AddComponent<InFrame>([&](InFrame& f) {
    f.body = [&] {
      world.Destroy(box);
      fresh = world.CreateObject("Box", shelf->transform());
      for (const Case& c : cases) EXPECT_FALSE(c.finds()) << c.lookUp;
      // Still in the hierarchy, in its place, until the frame ends.
      EXPECT_EQ(shelf->transform()->childCount(), 2);
      EXPECT_EQ(shelf->transform()->GetChild(0), box->transform());
      EXPECT_TRUE(lid->markedForDestroy());
      EXPECT_FALSE(fresh->markedForDestroy());
      ran = true;
    };
  });
  world.Step(kFrame);
  ASSERT_TRUE(ran);
  EXPECT_EQ(shelf->transform()->childCount(), 1);
  EXPECT_EQ(shelf->transform()->Find("Box"), fresh->transform());
}

// Destroys leave the world's lists with empty slots until there are enough of them to close up;
// either way the frame visits the live behaviours in creation order, finds see the live objects
// in creation order, and each object can still be destroyed and found gone.
TEST_F(CoreTest, DestroysInABigWorldKeepCreationOrderBeforeAndAfterClosingUp) {
  std::vector<SceneObject*> live;
  int made = 0;
  auto make = [&](int n) {
    for (int i = 0; i < n; ++i) {
      SceneObject* o = world.CreateObject("O" + std::to_string(made));
      Record(o, std::to_string(made++));
      live.push_back(o);
    }
  };
  // Destroys every `every`-th live object, starting with the `first`.
  auto destroy = [&](std::size_t first, std::size_t every) {
    std::vector<SceneObject*> kept;
    for (std::size_t i = 0; i < live.size(); ++i)
      if (i >= first && (i - first) % every == 0)
        world.Destroy(live[i]);
      else
        kept.push_back(live[i]);
    live = kept;
  };
  auto expectOrder = [&] {
    Frames(1);
    Lines updates;
    for (const std::string& line : Take(false))
      if (line.ends_with(".Update")) updates.push_back(line);
    Lines expected;
    for (SceneObject* o : live) expected.push_back(o->GetComponent<Recorder>()->label + ".Update");
    EXPECT_EQ(updates, expected);
    std::vector<Recorder*> found = world.FindObjectsOfType<Recorder>();
    ASSERT_EQ(found.size(), live.size());
    for (std::size_t i = 0; i < live.size(); ++i) EXPECT_EQ(found[i]->gameObject(), live[i]) << i;
  };
  make(200);
  Frames(1);
  Take();
  destroy(10, 40);  // a few: the slots stay empty
  expectOrder();
  make(5);
  expectOrder();
  destroy(0, 3);  // a third: closed up
  expectOrder();
  destroy(1, 50);  // a few more, behind renumbered slots
  make(3);
  expectOrder();
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// Destroys its own object while waking, as a duplicate manager does.
class SelfDestroyingOnAwake : public Behaviour {
 public:
  bool afterDestroy = false;
  void Awake() override {
    gameObject()->world().Destroy(gameObject());
    afterDestroy = gameObject()->name() == "Duplicate";  // still usable until the build is over
  }
};

TEST_F(CoreTest, DestroyBetweenFramesWaitsForTheRunningAwakeAndBuild) {
  world.RegisterScene("Dupes", [](World& w) {
    w.CreateObject("Duplicate")->AddComponent<SelfDestroyingOnAwake>();
    w.CreateObject("Keeper");
  });
  world.LoadScene("Dupes");  // between frames: the scene is built at once
  EXPECT_EQ(SceneObject::Find("Duplicate"), nullptr);
  ASSERT_NE(SceneObject::Find("Keeper"), nullptr);
  // A plain component add outside any build: the destroy still waits for Awake to return.
  SceneObject* loose = world.CreateObject("Duplicate");
  Ref<SceneObject> looseRef(loose);
  auto* probe = loose->AddComponent<SelfDestroyingOnAwake>();
  (void)probe;
  EXPECT_FALSE(looseRef);
}

}  // namespace
}  // namespace engine::testing
