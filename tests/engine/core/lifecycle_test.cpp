/*
 * Steps a fresh world by hand and compares the journal written by its behaviours and systems with
 * the exact lines expected, which pins down the order of callbacks, system hooks, routines and
 * physics steps. Take empties the journal, so each comparison covers just what happened since the
 * one before. Where order is not the question, small behaviours store what they saw in fields that
 * the test reads after the step. Step lengths are chosen against the 0.02 s physics step: a step
 * of 0.02 gives one FixedUpdate, while a kFrame step may give none, so several checks drop those
 * lines with Take(false).
 */
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "engine/core/time.h"

namespace engine::testing {
namespace {

// Starts a routine in Start that writes once per frame after the first.
class RoutineRecorder : public Recorder {
 public:
  void Start() override {
    // The base call keeps the "R.Start" line in the journal, which the order test expects.
    Recorder::Start();
    StartCoroutine(Tick());
  }
  Routine Tick() {
    for (;;) {
      // Waiting before the first write means the frame that runs Start has no routine line. The
      // loop has no end of its own, so the routine lasts until its owner is destroyed.
      co_await NextFrame();
      Write("routine");
    }
  }
};

// A second recording system, to see the pipeline's order.
class OtherRecordingSystem : public RecordingSystem {};
class LateSystem : public EngineSystem {};
// Tries to install a system from its Update.
class Installer : public Behaviour {
 public:
  void Update() override { gameObject()->world().AddSystem<LateSystem>(); }
};

// Systems are installed, once each, between frames; using one never adds it, and every hook
// calls the systems in the order they were installed.
TEST_F(CoreTest, SystemsAreInstalledInOrderAndNeverAddedByUse) {
  // System raises for a type that is not installed, while GetSystem answers null. The null check
  // comes second so that it would also notice a system added by the failed call.
  EXPECT_THROW(world.System<RecordingSystem>(), EngineError);
  EXPECT_EQ(world.GetSystem<RecordingSystem>(), nullptr) << "asking did not add it";
  // The labels run against the order of installation: "second" goes in before "first", so each
  // hook must list "second" ahead of "first".
  auto& second = world.AddSystem<OtherRecordingSystem>();
  auto& first = world.AddSystem<RecordingSystem>();
  EXPECT_EQ(&world.System<RecordingSystem>(), &first);
  EXPECT_THROW(world.AddSystem<RecordingSystem>(), EngineError);

  // A journal of their own keeps the two systems' lines apart from the fixture's journal.
  auto named = std::make_shared<std::vector<std::string>>();
  second.journal = named;
  first.journal = named;
  second.label = "second";
  first.label = "first";
  world.Step(0.02f);
  EXPECT_EQ(*named, (Lines{"second.FixedStep", "first.FixedStep", "second.Animate", "first.Animate",
                           "second.Render", "first.Render", "second.EndFrame", "first.EndFrame"}));

  // Not while a frame runs: the attempt is an error of the callback that made it.
  LogCapture log;
  // AddSystem raises inside Update, and the world logs that instead of letting it out of Step.
  // Installer tries again on every Update, so the count of 1 holds for exactly one step.
  world.CreateObject("Late")->AddComponent<Installer>();
  world.Step(kFrame);
  EXPECT_EQ(log.Count(LogType::Exception, "while a frame runs"), 1);
}

TEST_F(CoreTest, CallbacksRunInFrameOrder) {
  world.AddSystem<RecordingSystem>().journal = journal;
  SceneObject* object = world.CreateObject("Obj");
  Record<RoutineRecorder>(object, "R");
  EXPECT_EQ(Take(), (Lines{"R.Awake", "R.OnEnable"}));  // at creation

  world.Step(0.02f);  // exactly one physics step
  EXPECT_EQ(Take(),
            (Lines{"R.Start", "R.FixedUpdate", "system.FixedStep", "R.Update", "system.Animate",
                   "R.LateUpdate", "system.Render", "R.OnGUI", "system.EndFrame"}));

  // The second frame shows where routines resume: after Update and before the systems animate.
  // Start does not appear again, and the destroy adds OnDisable and OnDestroy without another
  // step.
  world.Step(0.02f);
  world.Destroy(object);  // outside a frame: at once
  EXPECT_EQ(Take(), (Lines{"R.FixedUpdate", "system.FixedStep", "R.Update", "R.routine",
                           "system.Animate", "R.LateUpdate", "system.Render", "R.OnGUI",
                           "system.EndFrame", "R.OnDisable", "R.OnDestroy"}));
}

// Checks the number of physics steps against scaled time at normal speed, at half speed, paused
// and after one long frame. The counts are running totals, so each stage builds on the one before.
TEST_F(CoreTest, FixedStepsAccumulateScaledFrameTime) {
  auto* r = Record(world.CreateObject("Obj"), "R");
  int previous = 0;
  for (int frame = 0; frame < 60; ++frame) {
    world.Step(kFrame);
    // A frame is shorter than the 0.02 s step, so it can complete one step at most, and some
    // frames complete none.
    const int steps = r->fixedSteps - previous;
    previous = r->fixedSteps;
    EXPECT_TRUE(steps == 0 || steps == 1) << "frame " << frame << ": " << steps;
  }
  // Sixty frames make one second, and 1 / 0.02 = 50 steps.
  EXPECT_EQ(r->fixedSteps, 50);
  EXPECT_NEAR(world.time().fixedTime, 1.0, 1e-6);

  // Sixty frames at half speed add 0.5 s of game time, which is 25 more steps: 50 + 25 = 75.
  world.time().timeScale = 0.5f;
  Frames(60);
  EXPECT_EQ(r->fixedSteps, 75);

  // At scale 0 game time must stay exactly equal, not just close, while the unscaled frame time
  // still reports the real length.
  world.time().timeScale = 0;
  const double before = world.time().time;
  Frames(60);
  EXPECT_EQ(r->fixedSteps, 75);
  EXPECT_EQ(world.time().time, before);
  EXPECT_EQ(world.time().deltaTime, 0.0f);
  EXPECT_NEAR(world.time().unscaledDeltaTime, kFrame, 1e-7);

  world.time().timeScale = 1;
  // 0.25 / 0.02 = 12.5, so twelve steps run and half a step is left over. That half also keeps
  // small rounding errors from changing the count.
  world.Step(0.25f);  // a long frame catches up with several steps
  EXPECT_EQ(r->fixedSteps, 75 + 12);
}

// Inside FixedUpdate the frame time is the step length.
class StepReader : public Behaviour {
 public:
  // No frame time is negative, so a -1 left here would show that the callback never ran.
  float inFixed = -1, inUpdate = -1;
  bool flaggedFixed = false;
  void FixedUpdate() override {
    inFixed = Time::deltaTime();
    flaggedFixed = Time::inFixedTimeStep();
  }
  void Update() override { inUpdate = Time::deltaTime(); }
};

TEST_F(CoreTest, DeltaTimeIsTheStepLengthInsideFixedUpdate) {
  auto* s = world.CreateObject("Obj")->AddComponent<StepReader>();
  world.time().timeScale = 2;
  // Scaled by 2, the frame is 0.03 s long: enough for one step of 0.02 s, with 0.01 s left over.
  // Update must see 0.03 again, so the step length may replace the frame time only during
  // FixedUpdate.
  world.Step(0.015f);
  EXPECT_FLOAT_EQ(s->inFixed, 0.02f);
  EXPECT_TRUE(s->flaggedFixed);
  EXPECT_FLOAT_EQ(s->inUpdate, 0.03f);
  EXPECT_FALSE(Time::inFixedTimeStep());
}

// Creates a recorded object from its Update, once.
class Spawner : public Behaviour {
 public:
  Journal journal;
  // The test steps twice; without this flag the second Update would create another "Born" and add
  // its lines to the journal.
  bool done = false;
  void Update() override {
    if (done) return;
    done = true;
    // The two markers bracket the creation, so the journal shows that Awake and OnEnable run
    // inside AddComponent, before it returns.
    journal->push_back("spawn");
    SceneObject* born = gameObject()->world().CreateObject("Born");
    born->AddComponent<Recorder>([&](Recorder& r) {
      r.journal = journal;
      r.label = "B";
    });
    journal->push_back("spawned");
  }
};

TEST_F(CoreTest, ObjectCreatedMidFrameStartsNextFrame) {
  world.CreateObject("Spawner")->AddComponent<Spawner>([&](Spawner& s) { s.journal = journal; });
  world.Step(kFrame);
  EXPECT_EQ(Take(), (Lines{"spawn", "B.Awake", "B.OnEnable", "spawned"}));
  // The 1/60 s carried over plus 0.02 s is about 0.037 s, which still holds just one step, so one
  // B.FixedUpdate is expected.
  world.Step(0.02f);
  EXPECT_EQ(Take(), (Lines{"B.Start", "B.FixedUpdate", "B.Update", "B.LateUpdate", "B.OnGUI"}));
}

// Reads what it can see when it wakes.
class Reader : public Behaviour {
 public:
  int value = 0;
  int seenValue = -1;
  std::string seenName;
  bool sawSibling = false;
  // Copies the state at this moment, because by the time a test looks, the fields and siblings are
  // there in any case.
  void Awake() override {
    seenValue = value;
    seenName = gameObject()->name();
    sawSibling = GetComponent<Recorder>() != nullptr;
  }
};

// Covers three ways to set fields before Awake: the function passed to AddComponent, a Construct
// block and a template's builder. The last two hold Awake back until the whole builder has run, so
// siblings added later are visible too.
TEST_F(CoreTest, AwakeSeesFieldsSetByItsBuilder) {
  auto* direct = world.CreateObject("Direct")->AddComponent<Reader>([](Reader& r) { r.value = 7; });
  EXPECT_EQ(direct->seenValue, 7);

  Reader* built = nullptr;
  world.Construct([&] {
    SceneObject* o = world.CreateObject("Built");
    built = o->AddComponent<Reader>();
    built->value = 8;             // set after AddComponent …
    o->AddComponent<Recorder>();  // … and a sibling added later
  });
  EXPECT_EQ(built->seenValue, 8);
  EXPECT_TRUE(built->sawSibling);

  const Template* bot = world.RegisterTemplate("Main/Bot", [](SceneObject& root) {
    root.AddComponent<Reader>()->value = 9;
    root.AddComponent<Recorder>();
  });
  SceneObject* copy = world.Instantiate(*bot);
  auto* reader = copy->GetComponent<Reader>();
  EXPECT_EQ(reader->seenValue, 9);
  EXPECT_TRUE(reader->sawSibling);
  // The clone's name, the last part of the template's path plus "(Clone)", is already in place
  // when Awake runs.
  EXPECT_EQ(reader->seenName, "Bot(Clone)");
}

// A builder that raises halfway does not undo what it made; those objects wake as usual. The two
// entry points differ in what becomes of the error: LoadScene logs it and returns, while Construct
// passes it on to its caller.
TEST_F(CoreTest, WhatABuilderMadeBeforeFailingStillWakes) {
  LogCapture log;
  world.RegisterScene("Broken", [this](World& w) {
    Record(w.CreateObject("Made"), "M");
    throw std::runtime_error("scene data incomplete");
  });
  world.LoadScene("Broken");
  EXPECT_EQ(Take(), (Lines{"M.Awake", "M.OnEnable"}));
  ASSERT_EQ(log.Of(LogType::Exception).size(), 1u);
  EXPECT_EQ(log.Of(LogType::Exception)[0].message, "scene data incomplete");

  EXPECT_THROW(world.Construct([this] {
    Record(world.CreateObject("Half"), "H");
    throw std::runtime_error("builder failed");
  }),
               std::runtime_error);
  EXPECT_EQ(Take(), (Lines{"H.Awake", "H.OnEnable"}));
}

TEST_F(CoreTest, InactiveObjectGetsNoCallbacksUntilFirstActivated) {
  SceneObject* parent = world.CreateObject("Parent");
  // Only the parent is switched off. The child is inactive through it, so even its Awake is held
  // back until the parent is activated.
  parent->SetActive(false);
  SceneObject* child = world.CreateObject("Child", parent->transform());
  Record(child, "C");
  Frames(3);
  EXPECT_TRUE(journal->empty());

  parent->SetActive(true);
  EXPECT_EQ(Take(), (Lines{"C.Awake", "C.OnEnable"}));
  world.Step(kFrame);
  EXPECT_EQ(Take(false), (Lines{"C.Start", "C.Update", "C.LateUpdate", "C.OnGUI"}));

  child->SetActive(false);
  Frames(2);
  child->SetActive(true);
  EXPECT_EQ(Take(), (Lines{"C.OnDisable", "C.OnEnable"}));  // no second Awake or Start
  world.Step(kFrame);
  EXPECT_EQ(Take(false), (Lines{"C.Update", "C.LateUpdate", "C.OnGUI"}));
}

// Being disabled differs from being inactive: Awake still runs at creation, but OnEnable, Start
// and the frame callbacks wait for SetEnabled(true).
TEST_F(CoreTest, DisabledBehaviourWakesButStartsOnlyWhenEnabled) {
  auto* r = world.CreateObject("Obj")->AddComponent<Recorder>([&](Recorder& rec) {
    rec.journal = journal;
    // Disabling has to happen in this function, which runs before Awake; after AddComponent
    // returns, OnEnable would already be in the journal.
    rec.SetEnabled(false);
  });
  Frames(2);
  EXPECT_EQ(Take(), Lines{"R.Awake"});
  r->SetEnabled(true);
  world.Step(kFrame);
  EXPECT_EQ(Take(false), (Lines{"R.OnEnable", "R.Start", "R.Update", "R.LateUpdate", "R.OnGUI"}));
}

// Raises from the callback it is told to.
class Thrower : public Behaviour {
 public:
  // Must be set in the function passed to AddComponent, since Awake compares it before
  // AddComponent returns.
  std::string in;
  void Awake() override { Fail("Awake"); }
  void Start() override { Fail("Start"); }
  void Update() override { Fail("Update"); }
  void LateUpdate() override { Fail("LateUpdate"); }
  void Fail(const std::string& callback) {
    if (in == callback) throw std::runtime_error("broke in " + callback);
  }
};

TEST_F(CoreTest, ErrorsInCallbacksAreLoggedWithWhereAndTheFrameGoesOn) {
  LogCapture log;
  for (const char* callback : {"Awake", "Start", "Update", "LateUpdate"}) {
    SCOPED_TRACE(callback);
    // The capture, the journal and the world serve all four rounds, so both records are emptied to
    // let each round count its own error alone.
    log.entries.clear();
    journal->clear();
    SceneObject* o = world.CreateObject(std::string("Bad") + callback);
    o->AddComponent<Thrower>([&](Thrower& t) { t.in = callback; });
    Record(o, "after");  // a later behaviour on the same object
    world.Step(kFrame);
    const auto exceptions = log.Of(LogType::Exception);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_EQ(exceptions[0].message, std::string("broke in ") + callback);
    EXPECT_EQ(exceptions[0].where,
              std::string("Thrower.") + callback + " on 'Bad" + callback + "'");
    EXPECT_NE(std::find(journal->begin(), journal->end(), "after.Update"), journal->end());
    // A thrower left alive would raise again in the next round's step, and that round would then
    // find two exceptions instead of one.
    world.Destroy(o);
  }
}

}  // namespace
}  // namespace engine::testing
