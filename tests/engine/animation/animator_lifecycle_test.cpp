/*
 * Checks how an Animator starts, stops, fails and goes away, and how AnimatorController answers a
 * wrong description or a look-up by name. Most tests build a small controller, change parameters
 * or call Play, step some frames, and then compare the journal, the state time or the captured log
 * with what is expected. State changes asked for by a parameter or by Play are applied in the
 * animator phase of a frame, so the tests step the world before they look for them.
 */
#include <gtest/gtest.h>

#include "animation_fixture.h"

namespace engine::testing {
namespace {

// A is the default state, and no transition leads back from B. Once "go" is true an animator
// therefore stays in B until it is played elsewhere or rebound.
std::shared_ptr<AnimatorController> TwoStates(const Journal& journal) {
  auto c = std::make_shared<AnimatorController>("Two");
  c->AddBool("go");
  c->AddState("A", 1.0f, true).AddBehaviour(Journaled(journal));
  c->AddState("B", 1.0f, true).AddBehaviour(Journaled(journal));
  c->AddTransition("A", "B").When("go", true);
  return c;
}

// Writes its frame callbacks to the journal and plays "B" from Update when asked.
class Driver : public Behaviour {
 public:
  Journal journal;
  Animator* animator = nullptr;
  bool playB = false;
  void Update() override {
    journal->push_back("Update");
    if (playB) {
      animator->Play("B");
      seenAfterPlay = animator->GetCurrentAnimatorStateInfo(0).name;
      playB = false;
    }
  }
  void LateUpdate() override {
    journal->push_back("LateUpdate " + animator->GetCurrentAnimatorStateInfo(0).name);
  }
  // The state name read straight after Play, within the same Update; it still names the old state
  // because Play is deferred.
  std::string seenAfterPlay;
};

TEST_F(AnimatorTest, HooksRunBetweenUpdateAndLateUpdate) {
  Animator* a = MakeAnimator(TwoStates(journal));
  auto* d = a->gameObject()->AddComponent<Driver>([&](Driver& drv) {
    drv.journal = journal;
    drv.animator = a;
  });
  Frames(1);
  d->playB = true;
  // Update asks for B in this frame, the animator phase then runs exit A and enter B, and
  // LateUpdate already sees B.
  Frames(1);
  EXPECT_EQ(d->seenAfterPlay, "A");
  EXPECT_EQ(*journal, (std::vector<std::string>{"Update", "enter A", "LateUpdate A", "Update",
                                                "exit A", "enter B", "LateUpdate B"}));
}

TEST_F(AnimatorTest, AnimatorOnInactiveObjectDoesNotAdvanceUntilActivated) {
  SceneObject* parent = world.CreateObject("Parent");
  parent->SetActive(false);
  SceneObject* model = world.CreateObject("Model", parent->transform());
  auto* a = model->AddComponent<Animator>(
      [&](Animator& an) { an.SetRuntimeAnimatorController(TwoStates(journal)); });
  Frames(10);
  EXPECT_TRUE(journal->empty());
  EXPECT_EQ(a->stateTime(), 0.0f);

  parent->SetActive(true);
  Frames(3);
  // The ten inactive frames are not made up for: the state time below is 3 frames, not 13.
  EXPECT_EQ(*journal, std::vector<std::string>{"enter A"});
  EXPECT_NEAR(a->stateTime(), 3 * kFrame, 1e-6);

  a->SetEnabled(false);  // a disabled animator stands still too
  Frames(3);
  EXPECT_EQ(a->stateTime(), 0.0f);  // and was rebound to its start
  EXPECT_FALSE(a->hasEnteredState());
}

TEST_F(AnimatorTest, DeactivationRebindsUnlessStateIsKept) {
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep);
    journal->clear();
    Animator* a = MakeAnimator(TwoStates(journal));
    a->keepAnimatorStateOnDisable = keep;
    // Set before the first frame, so that frame enters A and moves on to B at time 0. The other 29
    // frames advance B, which lasts one second, so its normalized time equals its seconds.
    a->SetBool("go", true);
    Frames(30);
    ASSERT_EQ(a->currentStateName(), "B");
    a->gameObject()->SetActive(false);
    Frames(5);
    a->gameObject()->SetActive(true);
    // Read before another frame is stepped, so the reset must be complete once the object is
    // active again. Without keeping, "go" is back to false, which is why the animator then stays
    // in A.
    EXPECT_EQ(a->GetBool("go"), keep);
    EXPECT_EQ(a->currentStateName(), keep ? "B" : "A");
    Frames(1);
    if (keep) {
      EXPECT_NEAR(a->normalizedTime(), 30 * kFrame, 1e-4);  // 29 frames in B, plus this one
      EXPECT_EQ(journal->back(), "enter B");                // no hook ran again
    } else {
      EXPECT_NEAR(a->stateTime(), kFrame, 1e-6);
      EXPECT_EQ(journal->back(), "enter A");
    }
    // Removes this pass's animator so that it does not go on running beside the one the next pass
    // makes.
    world.Destroy(a->gameObject());
  }
}

TEST_F(AnimatorTest, PausedTimeHoldsNormalAnimatorsButNotUnscaledOnes) {
  auto c = std::make_shared<AnimatorController>("Shot");
  c->AddState("Shot", 0.5f, false);
  c->AddState("Idle", 1.0f, true);
  c->AddTransition("Shot", "Idle").AfterExitTime(1);
  Animator* game = MakeAnimator(c, "Game");
  Animator* menu = MakeAnimator(c, "Menu");
  menu->updateMode = AnimatorUpdateMode::UnscaledTime;
  // Shot lasts 0.5 s, or 30 frames. Both animators play 6 of them before the pause; Menu passes
  // its end during the 60 paused frames, while Game needs the 24 frames after it to reach 30.
  Frames(6);
  world.time().timeScale = 0;
  Frames(60);
  EXPECT_EQ(game->currentStateName(), "Shot");
  EXPECT_NEAR(game->stateTime(), 6 * kFrame, 1e-6);
  EXPECT_EQ(menu->currentStateName(), "Idle");
  world.time().timeScale = 1;
  Frames(24);
  EXPECT_EQ(game->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, UnknownNamesWarnOnceAndChangeNothing) {
  LogCapture log;
  auto controller = TwoStates(journal);
  Animator* a = MakeAnimator(controller, "First");
  Animator* b = MakeAnimator(controller, "Second");
  // Six writes on two animators and the read below give a single warning, so repeats are held back
  // across animators that share a controller and not for each one.
  for (int i = 0; i < 3; ++i) {
    a->SetBool("isPuling", true);
    b->SetBool("isPuling", true);
  }
  EXPECT_FALSE(a->GetBool("isPuling"));
  a->SetTrigger("go");  // a bool, not a trigger
  a->Play("Missing");
  a->Play("Missing");
  a->Play("B", 2);
  Frames(2);
  EXPECT_EQ(a->currentStateName(), "A");
  // The refused SetTrigger must not write the bool of that name, or the animator would have gone
  // to B.
  EXPECT_FALSE(a->GetBool("go"));
  EXPECT_EQ(log.Count(LogType::Warning, "'isPuling'"), 1);
  EXPECT_EQ(log.Count(LogType::Warning, "'go'"), 1);
  EXPECT_EQ(log.Count(LogType::Warning, "'Missing'"), 1);
  EXPECT_EQ(log.Count(LogType::Warning, "layer 2"), 1);

  // Without a controller, a parameter write and a Play share one warning, and the state name reads
  // as empty.
  SceneObject* bare = world.CreateObject("Bare");
  auto* none = bare->AddComponent<Animator>();
  none->SetBool("run", true);
  none->Play("Run");
  Frames(2);
  EXPECT_EQ(none->currentStateName(), "");
  EXPECT_EQ(none->GetCurrentAnimatorStateInfo(0).name, "");
  EXPECT_EQ(log.Count(LogType::Warning, "no controller"), 1);
}

// Each animator gets its own hook instances, so a hook can count per animator.
TEST_F(AnimatorTest, HookInstancesBelongToOneAnimator) {
  auto c = TwoStates(journal);
  Animator* a = MakeAnimator(c);
  Animator* b = MakeAnimator(c);
  a->SetBool("go", true);
  Frames(2);
  a->Play("A");
  Frames(1);
  // Both states carry a JournalHook, and the counts show that this one belongs to A: b never
  // leaves A, so its hook on B would still read 0.
  auto* hookA = a->GetBehaviour<JournalHook>();
  auto* hookB = b->GetBehaviour<JournalHook>();
  ASSERT_TRUE(hookA && hookB);
  EXPECT_NE(hookA, hookB);
  EXPECT_EQ(hookA->enters, 2);  // a entered A, went to B and was played back into A
  EXPECT_EQ(hookB->enters, 1);
}

class Throwing : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator&, const AnimatorStateInfo&) override {
    throw std::runtime_error("hook failed");
  }
};

class DestroyOnEnter : public StateMachineBehaviour {
 public:
  // Destroys the animator while its own update is calling this hook, so nothing may use the
  // reference after this call.
  void OnStateEnter(Animator& a, const AnimatorStateInfo&) override {
    a.gameObject()->world().DestroyImmediate(a.gameObject());
  }
};

TEST_F(AnimatorTest, FailingHookIsLoggedAndTheFrameGoesOn) {
  LogCapture log;
  auto c = std::make_shared<AnimatorController>("Bad");
  c->AddState("Start", 0.1f, false).AddBehaviour<Throwing>().AddBehaviour(Journaled(journal));
  c->AddState("Next", 1.0f, true);
  c->AddTransition("Start", "Next").AfterExitTime(1);
  Animator* bad = MakeAnimator(c, "Bad");
  Animator* good = MakeAnimator(TwoStates(journal), "Good");
  // Start lasts 0.1 s, about 6 frames, so ten frames are enough to show that the throw does not
  // keep the animator from reaching Next.
  Frames(10);
  // This must be an ASSERT, because front() below needs at least one entry.
  ASSERT_EQ(log.Count(LogType::Exception, "hook failed"), 1);
  const LogEntry& e = log.entries.front();
  EXPECT_NE(e.where.find("Throwing.OnStateEnter"), std::string::npos) << e.where;
  EXPECT_NE(e.where.find("'Bad'"), std::string::npos) << e.where;
  EXPECT_EQ(journal->front(), "enter Start");  // the next hook on the state still ran
  EXPECT_EQ(bad->currentStateName(), "Next");
  EXPECT_TRUE(good->hasEnteredState());
}

TEST_F(AnimatorTest, HookMayDestroyItsOwnAnimatorAtOnce) {
  auto c = std::make_shared<AnimatorController>("Doomed");
  c->AddBool("die");
  c->AddState("Idle", 1.0f, true);
  c->AddState("die", 1.0f, false).AddBehaviour<DestroyOnEnter>().AddBehaviour(Journaled(journal));
  c->AddTransition("Idle", "die").When("die", true);
  Animator* doomed = MakeAnimator(c, "Doomed");
  Animator* other = MakeAnimator(c, "Other");
  // The raw pointer dangles once the hook has run, so the test asks this handle whether the
  // animator is gone.
  Ref<Animator> handle(doomed);
  Frames(2);
  doomed->SetBool("die", true);
  Frames(2);
  EXPECT_FALSE(handle);
  EXPECT_TRUE(journal->empty());  // hooks after the destroying one do not run
  // Two frames before the destruction and two from it on: the other animator is neither skipped
  // nor updated twice when one leaves during the update.
  EXPECT_NEAR(other->stateTime(), 4 * kFrame, 1e-6);
  EXPECT_EQ(world.System<AnimationSystem>().count(), 1u);
}

TEST_F(AnimatorTest, DestroyedAnimatorsLeaveTheSystem) {
  auto c = TwoStates(journal);
  std::vector<Animator*> animators;
  for (int i = 0; i < 5; ++i) animators.push_back(MakeAnimator(c));
  Frames(1);
  // One animator goes with its whole object and the other as a component alone; both ways must
  // take it out of the system's count.
  world.Destroy(animators[1]->gameObject());
  world.DestroyComponent(animators[3]);
  Frames(1);
  EXPECT_EQ(world.System<AnimationSystem>().count(), 3u);
  Frames(1);
  for (int i : {0, 2, 4}) EXPECT_NEAR(animators[size_t(i)]->stateTime(), 3 * kFrame, 1e-6);
}

TEST(AnimatorControllerTest, MistakesInTheDescriptionAreReported) {
  AnimatorController c("Bad");
  c.AddBool("run");
  c.AddTrigger("hit");
  c.AddState("Idle", 1, true);
  EXPECT_THROW(c.AddState("Idle", 1, true), EngineError);
  EXPECT_THROW(c.AddState("Zero", 0, true), EngineError);
  EXPECT_THROW(c.AddBool("run"), EngineError);
  EXPECT_THROW(c.AddTransition("Idle", "Nowhere"), EngineError);
  EXPECT_THROW(c.AddTransition("Idle", "Idle").When("walk", true), EngineError);
  EXPECT_THROW(c.AddTransition("Idle", "Idle").When("hit", false), EngineError);
  EXPECT_THROW(c.SetDefaultState("Nowhere"), EngineError);
  // The refused calls leave the default at index 0, which is Idle, the first state added.
  EXPECT_EQ(c.defaultState(), 0);

  LogCapture log;
  c.AddState("Never", 1, false);
  c.AddTransition("Idle", "Never");  // neither a condition nor an exit time
  // Whether a transition has a condition is settled only after the chained calls, so the list is
  // read before the warning is counted. The two Idle to Idle transitions whose When threw must not
  // appear in it either.
  EXPECT_TRUE(c.TransitionsFrom(c.FindState("Idle")).empty());
  EXPECT_EQ(log.Count(LogType::Warning, "to 'Never'"), 1);
}

TEST(AnimatorControllerTest, NamesAskedAgainFromTheSameBufferFindWhatTheBufferHoldsNow) {
  AnimatorController c("Man");
  const char* names[] = {"run2", "run3", "walk", "jump"};
  for (const char* n : names) c.AddBool(n);
  c.AddState("Idle");
  c.AddState("Runs");
  // One buffer rewritten between look-ups, as a reused temporary string would be.
  char buffer[5] = {};
  // Each look-up here passes the same address and length, so a remembered pointer alone would give
  // a stale answer: after "run2" gives 0, "run3" must give 1.
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < 4; ++i) {
      std::copy_n(names[i], 4, buffer);
      EXPECT_EQ(c.FindParameter(std::string_view(buffer, 4)), i);
      EXPECT_EQ(c.FindState(std::string_view(buffer, 4)), -1);
    }
  std::copy_n("Runs", 4, buffer);
  EXPECT_EQ(c.FindState(std::string_view(buffer, 4)), 1);
  std::copy_n("Idle", 4, buffer);
  EXPECT_EQ(c.FindState(std::string_view(buffer, 4)), 0);
  std::copy_n("Walk", 4, buffer);  // one letter away from a known name
  EXPECT_EQ(c.FindParameter(std::string_view(buffer, 4)), -1);
  // Same address but a shorter view, "Wal", so the length has to count as well.
  EXPECT_EQ(c.FindParameter(std::string_view(buffer, 3)), -1);
}

}  // namespace
}  // namespace engine::testing
