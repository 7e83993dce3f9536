#include <gtest/gtest.h>

#include "animation_fixture.h"

namespace engine::testing {
namespace {

// Idle (looping) <-> Run on the bool "run"; a one-shot Attack played by name returns to Idle at
// its end; "die" reached from any state on "isdead".
std::shared_ptr<AnimatorController> ManController(const Journal& journal) {
  auto c = std::make_shared<AnimatorController>("Man");
  c->AddBool("run");
  c->AddBool("isdead");
  c->AddState("Idle", 1.0f, true).AddBehaviour(Journaled(journal));
  c->AddState("Run", 0.8f, true).AddBehaviour(Journaled(journal));
  c->AddState("Attack", 0.5f, false).AddBehaviour(Journaled(journal));
  c->AddState("die", 2.0f, false).AddBehaviour(Journaled(journal));
  c->AddTransition("Idle", "Run").When("run", true);
  c->AddTransition("Run", "Idle").When("run", false);
  c->AddTransition("Attack", "Idle").AfterExitTime(1.0f);
  c->AddAnyStateTransition("die").When("isdead", true);
  return c;
}

using Log = std::vector<std::string>;

TEST_F(AnimatorTest, EntersDefaultStateOnFirstUpdateAndFollowsBoolTransitions) {
  Animator* a = MakeAnimator(ManController(journal));
  EXPECT_EQ(a->currentStateName(), "Idle");
  EXPECT_FALSE(a->hasEnteredState());
  EXPECT_TRUE(journal->empty());

  Frames(1);
  EXPECT_EQ(*journal, Log{"enter Idle"});
  EXPECT_NEAR(a->stateTime(), kFrame, 1e-6);

  a->SetBool("run", true);
  EXPECT_TRUE(a->GetBool("run"));
  EXPECT_EQ(a->currentStateName(), "Idle");  // changes in the animator phase, not at once
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Run");
  EXPECT_EQ(a->stateTime(), 0.0f);
  Frames(10);
  EXPECT_EQ(a->currentStateName(), "Run");  // no transition back while the bool holds

  a->SetBool("run", false);
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Idle");
  EXPECT_EQ(*journal, (Log{"enter Idle", "exit Idle", "enter Run", "exit Run", "enter Idle"}));
}

TEST_F(AnimatorTest, OneShotStateReturnsAfterItsLength) {
  Animator* a = MakeAnimator(ManController(journal));
  Frames(1);
  a->Play("Attack");
  Frames(29);  // 29 of the 30 frames of a 0.5 s state
  EXPECT_EQ(a->currentStateName(), "Attack");
  EXPECT_NEAR(a->normalizedTime(), 29.0 / 30.0, 1e-4);
  EXPECT_FALSE(a->GetCurrentAnimatorStateInfo(0).loop);
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Idle");
  EXPECT_EQ(*journal,
            (Log{"enter Idle", "exit Idle", "enter Attack", "exit Attack", "enter Idle"}));
}

TEST_F(AnimatorTest, PlayRestartsTheStateFromItsStartWithExitThenEnter) {
  Animator* a = MakeAnimator(ManController(journal));
  a->SetBool("run", true);
  Frames(20);
  ASSERT_EQ(a->currentStateName(), "Run");
  const float before = a->stateTime();
  EXPECT_GT(before, 0.2f);
  journal->clear();

  a->Play("Run");
  EXPECT_FLOAT_EQ(a->stateTime(), before);  // applied at the next update
  Frames(1);
  EXPECT_EQ(*journal, (Log{"exit Run", "enter Run"}));
  EXPECT_NEAR(a->stateTime(), kFrame, 1e-6);

  a->Play("Run", -1, 0.5f);  // from half way
  Frames(1);
  EXPECT_NEAR(a->normalizedTime(), 0.5 + kFrame / 0.8, 1e-5);
}

TEST_F(AnimatorTest, PlayBeforeTheFirstUpdateSkipsTheDefaultState) {
  Animator* a = MakeAnimator(ManController(journal));
  a->Play("Attack");
  Frames(1);
  EXPECT_EQ(*journal, Log{"enter Attack"});
}

TEST_F(AnimatorTest, AnyStateTransitionFiresOnceUnlessAllowedToReenter) {
  Animator* a = MakeAnimator(ManController(journal));
  a->SetBool("run", true);
  Frames(5);
  a->SetBool("isdead", true);
  Frames(30);
  EXPECT_EQ(a->currentStateName(), "die");
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "enter die"), 1);

  auto c = std::make_shared<AnimatorController>("Hit");
  c->AddTrigger("hit");
  c->AddState("Idle", 1, true);
  c->AddState("Hit", 1, false).AddBehaviour(Journaled(journal, "b"));
  c->AddAnyStateTransition("Hit").When("hit").CanTransitionToSelf(true);
  Animator* b = MakeAnimator(c);
  b->SetTrigger("hit");
  Frames(3);
  b->SetTrigger("hit");
  Frames(3);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "b: enter Hit"), 2);
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
  auto c = std::make_shared<AnimatorController>("Jump");
  c->AddTrigger("jump");
  c->AddState("Ground", 1, true);
  c->AddState("Air", 0.25f, false);
  c->AddTransition("Ground", "Air").When("jump");
  c->AddTransition("Air", "Ground").AfterExitTime(1);
  Animator* a = MakeAnimator(c);
  Frames(2);
  a->SetTrigger("jump");
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Air");
  Frames(15);  // 0.25 s: back on the ground, and the spent trigger does not jump again
  EXPECT_EQ(a->currentStateName(), "Ground");
  Frames(5);
  EXPECT_EQ(a->currentStateName(), "Ground");

  a->SetTrigger("jump");
  a->ResetTrigger("jump");
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Ground");
}

// The enemy pull loop: a one-shot pull state that starts again each time it ends, so its enter
// hook reports every pull.
TEST_F(AnimatorTest, SelfTransitionAtExitTimeReentersEveryPlay) {
  auto c = std::make_shared<AnimatorController>("Enemy");
  c->AddBool("isPulling");
  c->AddState("Idle", 1, true);
  c->AddState("Pull", 0.5f, false).AddBehaviour(Journaled(journal));
  c->AddTransition("Idle", "Pull").When("isPulling", true);
  c->AddTransition("Pull", "Idle").When("isPulling", false);
  c->AddTransition("Pull", "Pull").AfterExitTime(1);
  Animator* a = MakeAnimator(c);
  a->SetBool("isPulling", true);
  Frames(1 + 180);  // three seconds in the pull state
  auto* hook = a->GetBehaviour<JournalHook>();
  ASSERT_NE(hook, nullptr);
  EXPECT_EQ(hook->enters, 1 + 6);

  a->SetBool("isPulling", false);
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Idle");
  EXPECT_EQ(journal->back(), "exit Pull");
}

TEST_F(AnimatorTest, LoopingExitTimeIsTestedOncePerLoop) {
  auto c = std::make_shared<AnimatorController>("Loop");
  c->AddBool("go");
  c->AddState("Walk", 1.0f, true);
  c->AddState("Stop", 1.0f, false);
  c->AddTransition("Walk", "Stop").When("go", true).AfterExitTime(0.5f);
  Animator* a = MakeAnimator(c);
  Frames(42);  // normalized time 0.7: the 0.5 point of this loop has gone by
  a->SetBool("go", true);
  Frames(47);  // up to 1.483
  EXPECT_EQ(a->currentStateName(), "Walk");
  EXPECT_GT(a->normalizedTime(), 1.0f);  // looping states count their loops
  EXPECT_NEAR(a->clipTime(), a->stateTime() - 1.0f, 1e-5);
  Frames(1);  // 1.5: the next pass of the exit point
  EXPECT_EQ(a->currentStateName(), "Stop");
}

TEST_F(AnimatorTest, SpeedsScaleTheStateTime) {
  auto c = std::make_shared<AnimatorController>("Speed");
  c->AddState("Fast", 2.0f, false).SetSpeed(2.0f);
  Animator* a = MakeAnimator(c);
  a->SetSpeed(1.5f);
  Frames(60);
  EXPECT_NEAR(a->stateTime(), 3.0f, 1e-4);
  EXPECT_NEAR(a->normalizedTime(), 1.5f, 1e-4);  // a one-shot state keeps counting …
  EXPECT_FLOAT_EQ(a->clipTime(), 2.0f);          // … but its pose holds at the end
  a->SetSpeed(0);
  Frames(10);
  EXPECT_NEAR(a->stateTime(), 3.0f, 1e-4);
}

}  // namespace
}  // namespace engine::testing
