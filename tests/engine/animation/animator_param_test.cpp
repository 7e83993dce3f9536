// Parameters set through remembered keys, and updates that skip the transitions while nothing
// that could make one fire has changed.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

#include "animation_fixture.h"

namespace engine::testing {
namespace {

// A controller whose bools are declared in the given order, so the same name sits at a different
// index in each; "run" (wherever it is) takes Idle to Run and back.
std::shared_ptr<AnimatorController> Ordered(const std::string& name,
                                            const std::vector<std::string>& bools) {
  auto c = std::make_shared<AnimatorController>(name);
  for (const std::string& b : bools) c->AddBool(b);
  c->AddTrigger("hit");
  c->AddState("Idle", 1.0f, true);
  c->AddState("Run", 0.5f, true);
  c->AddTransition("Idle", "Run").When("run", true);
  c->AddTransition("Run", "Idle").When("run", false);
  return c;
}

// Keys used across animators of several controllers (more than a key remembers at once) write
// the parameter of each animator's own controller, exactly as the names do.
TEST_F(AnimatorTest, KeysFindTheirParameterInEveryController) {
  const std::vector<std::vector<std::string>> layouts = {
      {"run", "walk", "jump"}, {"jump", "run", "walk"}, {"walk", "jump", "run"}};
  std::vector<Animator*> animators;
  for (size_t i = 0; i < layouts.size(); ++i)
    animators.push_back(MakeAnimator(Ordered("C" + std::to_string(i), layouts[i])));
  const AnimatorParam run("run"), walk("walk"), jump("jump");

  struct Step {
    size_t animator;
    const AnimatorParam* key;
    bool value;
  };
  const Step steps[] = {{0, &run, true},  {1, &walk, true}, {2, &jump, true}, {0, &walk, true},
                        {1, &run, true},  {2, &run, true},  {0, &run, false}, {2, &jump, false},
                        {1, &jump, true}, {0, &jump, true}, {2, &walk, true}, {1, &run, false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.key->name() + " on animator " + std::to_string(s.animator));
    Animator* a = animators[s.animator];
    a->SetBool(*s.key, s.value);
    EXPECT_EQ(a->GetBool(s.key->name()), s.value);
    EXPECT_EQ(a->GetBool(*s.key), s.value);
  }
  // What each animator holds after the steps above, read by name.
  const bool expected[3][3] = {{false, true, true}, {false, true, true}, {true, true, false}};
  const char* names[] = {"run", "walk", "jump"};
  for (size_t a = 0; a < 3; ++a)
    for (size_t n = 0; n < 3; ++n)
      EXPECT_EQ(animators[a]->GetBool(names[n]), expected[a][n]) << a << " " << names[n];

  Frames(1);
  EXPECT_EQ(animators[0]->currentStateName(), "Idle");
  EXPECT_EQ(animators[2]->currentStateName(), "Run");
}

// However many parameters a controller has (a few are kept in the animator itself, more
// elsewhere), each holds its own value, its default comes back on a rebind, and the transitions
// read the one they name.
TEST_F(AnimatorTest, EveryParameterKeepsItsOwnValueAtAnyCount) {
  for (int count : {1, 15, 16, 17, 40}) {
    SCOPED_TRACE(std::to_string(count) + " parameters");
    std::vector<std::string> names;
    for (int i = 0; i < count - 1; ++i) names.push_back("p" + std::to_string(i));
    names.push_back("run");  // last: past the first few once there are more than those
    Animator* a = MakeAnimator(Ordered("N" + std::to_string(count), names));
    for (int i = 0; i < count - 1; ++i) a->SetBool(names[size_t(i)], i % 3 == 0);
    for (int i = 0; i < count - 1; ++i) EXPECT_EQ(a->GetBool(names[size_t(i)]), i % 3 == 0) << i;
    a->SetBool("run", true);
    Frames(1);
    EXPECT_EQ(a->currentStateName(), "Run");
    a->Rebind();
    for (const std::string& n : names) EXPECT_FALSE(a->GetBool(n)) << n;
  }
}

TEST_F(AnimatorTest, KeysReportMistakesLikeNames) {
  LogCapture log;
  auto c = Ordered("Keys", {"run"});
  Animator* a = MakeAnimator(c, "First");
  Animator* b = MakeAnimator(c, "Second");
  const AnimatorParam missing("isPuling"), run("run"), hit("hit");
  for (int i = 0; i < 3; ++i) {
    a->SetBool(missing, true);
    b->SetBool(missing, true);
  }
  EXPECT_FALSE(a->GetBool(missing));
  EXPECT_EQ(log.Count(LogType::Warning, "'isPuling'"), 1);

  // A key remembered for a bool is no way around the type check, nor the other way round.
  a->SetBool(run, true);
  a->ResetTrigger(run);
  a->SetTrigger(run);
  EXPECT_TRUE(a->GetBool(run));
  EXPECT_EQ(log.Count(LogType::Warning, "'run'"), 1);
  a->SetTrigger(hit);
  a->SetBool(hit, false);
  EXPECT_EQ(log.Count(LogType::Warning, "'hit'"), 1);

  auto* bare = world.CreateObject("Bare")->AddComponent<Animator>();
  bare->SetBool(run, true);
  EXPECT_FALSE(bare->GetBool(run));
  EXPECT_EQ(log.Count(LogType::Warning, "no controller"), 1);
}

TEST_F(AnimatorTest, KeyedTriggerIsConsumedByItsTransition) {
  auto c = std::make_shared<AnimatorController>("Jump");
  c->AddTrigger("jump");
  c->AddState("Ground", 1, true);
  c->AddState("Air", 0.25f, false);
  c->AddTransition("Ground", "Air").When("jump");
  c->AddTransition("Air", "Ground").AfterExitTime(1);
  Animator* a = MakeAnimator(c);
  const AnimatorParam jump("jump");
  Frames(3);
  a->SetTrigger(jump);
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Air");
  Frames(20);
  EXPECT_EQ(a->currentStateName(), "Ground");
  a->SetTrigger(jump);
  a->ResetTrigger(jump);
  Frames(2);
  EXPECT_EQ(a->currentStateName(), "Ground");
}

// An animator that has found nothing to do keeps moving its time, and looks at the transitions
// again as soon as a parameter, its state or the controller changes.
TEST_F(AnimatorTest, QuietUpdatesNoticeEveryChangeThatCanFireATransition) {
  auto c = Ordered("Quiet", {"run", "fly"});
  Animator* a = MakeAnimator(c);
  const AnimatorParam run("run");
  Frames(30);
  EXPECT_EQ(a->currentStateName(), "Idle");
  EXPECT_NEAR(a->stateTime(), 30 * kFrame, 1e-5);

  a->SetBool(run, false);  // the value it has: still nothing to do
  Frames(5);
  EXPECT_EQ(a->currentStateName(), "Idle");
  a->SetBool(run, true);
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Run");
  Frames(5);
  a->SetBool("run", false);
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Idle");
  Frames(2);

  // A transition added to the controller while the animator sits still is seen at once.
  c->AddTransition("Idle", "Run").When("fly", false).AfterExitTime(0.5f);
  Frames(27);  // normalized time 29/60: not yet
  EXPECT_EQ(a->currentStateName(), "Idle");
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Run");

  // Played into a state, the animator looks at that state's transitions in the same update.
  a->SetBool(run, true);
  Frames(3);
  ASSERT_EQ(a->currentStateName(), "Run");
  a->Play("Idle");
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Run");
  EXPECT_EQ(a->stateTime(), 0.0f);

  // Rebound while inactive, it starts again from the default state and its defaults.
  a->gameObject()->SetActive(false);
  a->gameObject()->SetActive(true);
  EXPECT_FALSE(a->GetBool(run));
  Frames(3);
  EXPECT_EQ(a->currentStateName(), "Idle");
  a->SetBool(run, true);
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Run");
}

// Counts the updates of the state it is on.
class UpdateCounter : public StateMachineBehaviour {
 public:
  explicit UpdateCounter(std::shared_ptr<int> count) : count_(std::move(count)) {}
  void OnStateUpdate(Animator&, const AnimatorStateInfo&) override { ++*count_; }

 private:
  std::shared_ptr<int> count_;
};

// A state's update hooks run on every update in that state, however long the animator has had
// nothing else to do, and on none once it has left it, whichever way it left.
TEST_F(AnimatorTest, StateUpdateHooksRunOnEveryUpdateOfTheirStateOnly) {
  auto count = std::make_shared<int>(0);
  auto c = std::make_shared<AnimatorController>("Hooked");
  c->AddBool("run");
  c->AddState("Idle", 1, true);
  c->AddState("Run", 0.5f, true).AddBehaviour([count] {
    return std::make_unique<UpdateCounter>(count);
  });
  c->AddTransition("Idle", "Run").When("run", true);
  Animator* a = MakeAnimator(c);
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* state;  // where the animator is after the act and a frame
  } steps[] = {
      {"start", [] {}, "Idle"},
      {"transition in", [&] { a->SetBool("run", true); }, "Run"},
      {"played out", [&] { a->SetBool("run", false), a->Play("Idle"); }, "Idle"},
      {"played in", [&] { a->Play("Run"); }, "Run"},
      {"rebound", [&] { a->gameObject()->SetActive(false), a->gameObject()->SetActive(true); },
       "Idle"},
      {"played in again", [&] { a->Play("Run"); }, "Run"},
      {"new controller", [&] { a->SetRuntimeAnimatorController(c); }, "Idle"},
      {"transition in again", [&] { a->SetBool("run", true); }, "Run"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    Frames(1);
    ASSERT_EQ(a->currentStateName(), step.state);
    const int before = *count;
    Frames(30);
    EXPECT_EQ(*count - before, std::string_view(step.state) == "Run" ? 30 : 0);
  }
}

// The values clock rises with every change of any animator's values, and with nothing else.
TEST_F(AnimatorTest, ValuesClockRisesWithAnyChangeOfValuesOnly) {
  auto c = Ordered("Clock", {"run"});
  c->AddTransition("Run", "Idle").When("hit");
  Animator* a = MakeAnimator(c);
  Animator* other = MakeAnimator(c, "Other");
  const AnimatorParam run("run");
  Frames(2);
  struct Step {
    const char* what;
    std::function<void()> act;
    bool rises;
  } steps[] = {
      {"the value it has", [&] { a->SetBool(run, false); }, false},
      {"a new value", [&] { a->SetBool(run, true); }, true},
      {"a transition on it", [&] { Frames(2); }, false},
      {"another animator's new value", [&] { other->SetBool("run", true); }, true},
      {"a trigger set", [&] { a->SetTrigger("hit"); }, true},
      {"the trigger used up", [&] { Frames(1); }, true},
      {"a state played", [&] { a->Play("Run"), Frames(2); }, false},
      {"a rebind", [&] { a->gameObject()->SetActive(false), a->gameObject()->SetActive(true); },
       true},
      {"a new controller", [&] { other->SetRuntimeAnimatorController(c); }, true},
      {"a new animator", [&] { MakeAnimator(c, "Third"); }, true},
      {"quiet frames", [&] { Frames(5); }, false},
  };
  for (const Step& step : steps) {
    const std::uint64_t before = Animator::valuesClock();
    step.act();
    EXPECT_EQ(Animator::valuesClock() != before, step.rises) << step.what;
  }
}

}  // namespace
}  // namespace engine::testing
