#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "physics_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_world.h"

namespace engine::physics_test {
namespace {

// A trigger gate and a body whose collider sits on a child, both with recorders.
struct GateScene {
  engine::testing::TestWorld world;
  SceneObject* gate = Object(world, "Gate", {0, 0, 0});
  BoxCollider* gateVolume = Box(gate, {2, 2, 2}, true);
  Recorder* gateEars = gate->AddComponent<Recorder>();

  SceneObject* body = Object(world, "Body", {10, 0, 0});
  RigidBody* rb = Kinematic(body);
  Recorder* bodyEars = body->AddComponent<Recorder>();
  SceneObject* man = Object(world, "Man", {10, 0, 0}, body->transform());
  SphereCollider* manVolume = Sphere(man, 0.5f);
  Recorder* manEars = man->AddComponent<Recorder>();

  void MoveBody(Vector3 to) { body->transform()->SetPosition(to); }
  void ClearHeard() {
    gateEars->heard.clear();
    bodyEars->heard.clear();
    manEars->heard.clear();
  }
};

TEST(TriggerEvents, ChildColliderOfABodyEntersAndExitsOnceAndTheBodyHearsToo) {
  GateScene s;
  StepPhysics(s.world);
  EXPECT_TRUE(s.gateEars->heard.empty());

  s.MoveBody({0.5f, 0, 0});  // moved by its transform: seen by the next step
  StepPhysics(s.world, 3);
  EXPECT_EQ(s.gateEars->heard, (std::vector<Heard>{{true, s.manVolume}}));
  EXPECT_EQ(s.manEars->heard, (std::vector<Heard>{{true, s.gateVolume}}));
  EXPECT_EQ(s.bodyEars->heard, (std::vector<Heard>{{true, s.gateVolume}}));

  s.MoveBody({10, 0, 0});
  StepPhysics(s.world, 3);
  const std::vector<Heard> gate{{true, s.manVolume}, {false, s.manVolume}};
  const std::vector<Heard> other{{true, s.gateVolume}, {false, s.gateVolume}};
  EXPECT_EQ(s.gateEars->heard, gate);
  EXPECT_EQ(s.manEars->heard, other);
  EXPECT_EQ(s.bodyEars->heard, other);
}

TEST(TriggerEvents, ColliderOnTheBodyObjectItselfIsHeardOnce) {
  engine::testing::TestWorld world;
  SceneObject* gate = Object(world, "Gate", {});
  Box(gate, {2, 2, 2}, true);
  SceneObject* body = Object(world, "Body", {});
  Kinematic(body);
  Sphere(body);
  auto* ears = body->AddComponent<Recorder>();
  StepPhysics(world);
  EXPECT_EQ(ears->heard.size(), 1u) << "the body's object must not hear its own collider twice";
}

TEST(TriggerEvents, NothingBetweenCollidersOfOneBodyOrWithoutAnyBodyOrWithoutATrigger) {
  engine::testing::TestWorld world;
  SceneObject* body = Object(world, "Body", {});
  Kinematic(body);
  auto* ears = body->AddComponent<Recorder>();
  Box(body, {2, 2, 2}, true);
  Sphere(Object(world, "Child", {}, body->transform()), 0.5f, true);

  SceneObject* loose = Object(world, "Loose", {20, 0, 0});
  auto* looseEars = loose->AddComponent<Recorder>();
  Box(loose, {2, 2, 2}, true);
  Sphere(Object(world, "OtherLoose", {20, 0, 0}), 0.5f, false);

  SceneObject* solid = Object(world, "Solid", {40, 0, 0});
  Kinematic(solid);
  auto* solidEars = solid->AddComponent<Recorder>();
  Box(solid);
  Box(Object(world, "SolidToo", {40, 0, 0}));

  StepPhysics(world, 3);
  EXPECT_TRUE(ears->heard.empty());
  EXPECT_TRUE(looseEars->heard.empty()) << "a pair with no rigid body does not count";
  EXPECT_TRUE(solidEars->heard.empty()) << "a pair with no trigger does not count";
}

TEST(TriggerEvents, AddingOrRemovingABodyChangesWhatCounts) {
  engine::testing::TestWorld world;
  SceneObject* gate = Object(world, "Gate", {});
  Box(gate, {2, 2, 2}, true);
  auto* ears = gate->AddComponent<Recorder>();
  SceneObject* rock = Object(world, "Rock", {});
  SphereCollider* rockVolume = Sphere(rock);
  StepPhysics(world);
  EXPECT_TRUE(ears->heard.empty()) << "no body yet";

  RigidBody* body = Kinematic(rock);
  StepPhysics(world);
  EXPECT_EQ(ears->heard, (std::vector<Heard>{{true, rockVolume}}));
  world.DestroyComponent(body);
  StepPhysics(world, 2);
  EXPECT_EQ(ears->heard.size(), 1u) << "without a body the pair is forgotten, not exited";
}

TEST(TriggerEvents, ReparentingOntoTheSameBodyForgetsThePairWithoutExit) {
  GateScene s;
  // A second body stands in the gate; it enters.
  SceneObject* stray = Object(s.world, "Stray", {0, 0, 0});
  Kinematic(stray);
  Sphere(stray);
  StepPhysics(s.world);
  ASSERT_EQ(s.gateEars->heard.size(), 1u);

  // The gate volume's object joins the stray body: gate and stray are now one body.
  s.gate->transform()->SetParent(stray->transform());
  s.ClearHeard();
  StepPhysics(s.world, 3);
  EXPECT_TRUE(s.gateEars->heard.empty()) << "no exit for a pair forgotten by re-parenting";

  // Leaving the body again, the still overlapping pair counts anew.
  s.gate->transform()->SetParent(nullptr);
  StepPhysics(s.world);
  EXPECT_EQ(s.gateEars->heard, (std::vector<Heard>{{true, stray->GetComponent<Collider>()}}));
}

TEST(TriggerEvents, DisablingOrDeactivatingForgetsWithoutExitAndComingBackEntersAgain) {
  struct Case {
    const char* name;
    void (*off)(GateScene&);
    void (*on)(GateScene&);
  };
  const Case cases[] = {
      {"disable the man's collider", [](GateScene& s) { s.manVolume->SetEnabled(false); },
       [](GateScene& s) { s.manVolume->SetEnabled(true); }},
      {"disable the gate's collider", [](GateScene& s) { s.gateVolume->SetEnabled(false); },
       [](GateScene& s) { s.gateVolume->SetEnabled(true); }},
      {"deactivate the man", [](GateScene& s) { s.man->SetActive(false); },
       [](GateScene& s) { s.man->SetActive(true); }},
      {"deactivate the body (the man's parent)", [](GateScene& s) { s.body->SetActive(false); },
       [](GateScene& s) { s.body->SetActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GateScene s;
    s.MoveBody({0, 0, 0});
    StepPhysics(s.world);
    ASSERT_EQ(s.gateEars->heard.size(), 1u);
    s.ClearHeard();

    c.off(s);
    StepPhysics(s.world, 3);
    EXPECT_TRUE(s.gateEars->heard.empty());

    c.on(s);
    StepPhysics(s.world, 2);
    EXPECT_EQ(s.gateEars->heard, (std::vector<Heard>{{true, s.manVolume}}));
  }
}

TEST(TriggerEvents, DestroyedColliderGivesNoExitAndANewcomerInItsPlaceEnters) {
  GateScene s;
  s.MoveBody({0, 0, 0});
  StepPhysics(s.world);
  s.ClearHeard();

  s.world.Destroy(s.man);
  StepPhysics(s.world, 2);
  EXPECT_TRUE(s.gateEars->heard.empty());
  EXPECT_TRUE(s.bodyEars->heard.empty());

  // A collider created right after another was destroyed must not inherit its pairs.
  SceneObject* first = Object(s.world, "First", {0, 0, 0});
  Kinematic(first);
  SphereCollider* firstVolume = Sphere(first);
  StepPhysics(s.world);
  s.world.Destroy(first);
  StepPhysics(s.world);  // first leaves (no exit), its slot is released
  SceneObject* second = Object(s.world, "Second", {0, 0, 0});
  Kinematic(second);
  SphereCollider* secondVolume = Sphere(second);
  StepPhysics(s.world);
  EXPECT_EQ(s.gateEars->heard, (std::vector<Heard>{{true, firstVolume}, {true, secondVolume}}));
}

// Destroys the other collider's object as soon as it enters.
class Destroyer : public Behaviour {
 public:
  bool immediate = false;
  int entered = 0;
  void OnTriggerEnter(Collider* other) override {
    ++entered;
    if (immediate)
      gameObject()->world().DestroyImmediate(other->gameObject());
    else
      Destroy(other->gameObject());
  }
};

class Thrower : public Behaviour {
 public:
  void OnTriggerEnter(Collider*) override { throw std::runtime_error("boom"); }
};

TEST(TriggerEvents, CallbacksThatDestroyOrThrowDoNotStopTheOthers) {
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
    engine::testing::TestWorld world;
    engine::testing::LogCapture log;
    SceneObject* trap = Object(world, "Trap", {});
    Box(trap, {4, 4, 4}, true);
    trap->AddComponent<Thrower>();
    auto* destroyer = trap->AddComponent<Destroyer>();
    destroyer->immediate = immediate;
    auto* trapEars = trap->AddComponent<Recorder>();

    std::vector<Ref<SceneObject>> victims;
    for (int i = 0; i < 3; ++i) {
      SceneObject* v = Object(world, "Victim", {float(i) * 0.5f, 0, 0});
      Kinematic(v);
      Sphere(v);
      v->AddComponent<Recorder>();
      victims.emplace_back(v);
    }
    StepPhysics(world);

    EXPECT_EQ(destroyer->entered, 3);
    EXPECT_EQ(log.Count(LogType::Exception), 3) << "each throw is logged and delivery goes on";
    // With an immediate destroy the victim's own recorder and the trap's later recorder no
    // longer get the event; with a deferred one everybody hears it.
    EXPECT_EQ(trapEars->heard.size(), immediate ? 0u : 3u);
    for (auto& v : victims) EXPECT_FALSE(v) << "destroyed by the end of the frame";
    StepPhysics(world, 2);
    EXPECT_EQ(log.Count(LogType::Exception), 3);
  }
}

TEST(TriggerEvents, DisabledBehavioursHearTriggersInactiveObjectsDoNot) {
  GateScene s;
  s.gateEars->SetEnabled(false);
  s.MoveBody({0, 0, 0});
  StepPhysics(s.world);
  EXPECT_EQ(s.gateEars->heard.size(), 1u);
}

// The events of one step go out in the order of a scan of one grid of every trigger, collider
// by collider in creation order, a pair of triggers taken by the older one. Here that puts the
// gate's pair with the crowd's man (the gate is older) before the pair of the non-trigger
// newcomer with the other gate, although the man's crowd is filed apart.
TEST(TriggerEvents, EventsOfAStepKeepTheOrderOfOneScanWhenTheCrowdIsFiledApart) {
  engine::testing::TestWorld world;
  auto heard = std::make_shared<std::vector<std::string>>();
  class Journal : public Behaviour {
   public:
    std::shared_ptr<std::vector<std::string>> heard;
    void OnTriggerEnter(Collider* other) override {
      heard->push_back(name() + " <- " + other->name());
    }
  };
  auto listen = [&](SceneObject* o) { o->AddComponent<Journal>()->heard = heard; };
  SceneObject* gateA = Object(world, "A", {0, 0, 0});
  Box(gateA, {2, 2, 2}, true);
  listen(gateA);
  SceneObject* loner = Object(world, "Loner", {0, 0, 50});
  Kinematic(loner);
  Box(loner);
  SceneObject* gateB = Object(world, "B", {20, 0, 0});
  Box(gateB, {2, 2, 2}, true);
  listen(gateB);
  SceneObject* crowd = Object(world, "Crowd", {});
  Kinematic(crowd);
  std::vector<SceneObject*> men;
  for (int i = 0; i < 40; ++i) {  // far more triggers than the rest: the crowd is filed apart
    men.push_back(Object(world, "Man", {float(i) * 3, 0, 100}, crowd->transform()));
    Sphere(men.back(), 0.5f, true);
  }
  StepPhysics(world);
  ASSERT_TRUE(heard->empty());

  men[0]->transform()->SetPosition({0, 0, 0});
  loner->transform()->SetPosition({20, 0, 0});
  StepPhysics(world);
  EXPECT_EQ(*heard, (std::vector<std::string>{"A <- Man", "B <- Loner"}));
}

}  // namespace
}  // namespace engine::physics_test
