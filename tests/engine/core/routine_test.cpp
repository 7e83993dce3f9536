#include <gtest/gtest.h>

#include "core_fixture.h"
#include "engine/core/time.h"

namespace engine::testing {
namespace {

// Sets a flag when a routine's frame is freed, so tests can see that stopping frees it.
struct FrameGuard {
  // Shared with the test, so it can still be read after the routine, and even its behaviour, is
  // gone.
  std::shared_ptr<bool> freed;
  ~FrameGuard() {
    if (freed) *freed = true;
  }
};

// A behaviour whose routines write "<name> <frame>" lines to the journal.
class Runner : public Behaviour {
 public:
  Journal journal;
  bool flag = false;
  std::shared_ptr<bool> freed = std::make_shared<bool>(false);

  void Note(const std::string& what) {
    journal->push_back(what + " " + std::to_string(Time::frameCount()));
  }
  Routine EveryFrame(int times) {
    FrameGuard guard{freed};
    for (int i = 0; i < times; ++i) {
      Note("tick");
      co_await NextFrame();
    }
    Note("done");
  }
  Routine Seconds(float seconds) {
    Note("wait");
    co_await WaitForSeconds(seconds);
    Note("waited");
  }
  Routine Until() {
    co_await WaitUntil([this] { return flag; });
    Note("until");
  }
  Routine Child() {
    Note("child");
    co_await NextFrame();
    co_await NextFrame();
    Note("child done");
  }
  Routine Parent() {
    Note("parent");
    co_await Child();
    Note("parent done");
  }
  Routine FrameEnds() {
    Note("start");
    co_await WaitForFrameEnd();
    Note("end");
    co_await WaitForFrameEnd();
    Note("end");
  }
  Routine Fails() {
    co_await NextFrame();
    throw std::runtime_error("routine failed");
  }
};

class RoutineTest : public CoreTest {
 protected:
  Runner* MakeRunner(const std::string& name = "Runner") {
    return world.CreateObject(name)->AddComponent<Runner>([&](Runner& r) { r.journal = journal; });
  }
};

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
  Runner* r = MakeRunner();
  world.Step(kFrame);                                     // frame 0
  RoutineHandle h = r->StartCoroutine(r->EveryFrame(3));  // between frames 0 and 1
  EXPECT_TRUE(h);
  EXPECT_EQ(Take(), Lines{"tick 1"});  // runs at once up to its first wait
  Frames(4);
  // The third resume leaves the loop and writes "done" instead of a tick. The fourth frame shows
  // that nothing follows.
  EXPECT_EQ(Take(), (Lines{"tick 1", "tick 2", "done 3"}));  // resumed in frames 1, 2 and 3
  EXPECT_TRUE(*r->freed);
  EXPECT_EQ(world.routines().count(), 0);
}

TEST_F(RoutineTest, WaitForSecondsCountsScaledTimeAndStandsStillWhilePaused) {
  Runner* r = MakeRunner();
  world.time().timeScale = 0.5f;
  r->StartCoroutine(r->Seconds(0.5f));  // one real second at half speed
  // At half speed a frame counts 1/120 s, so 59 frames give about 0.492 s, just short of 0.5.
  Frames(59);
  EXPECT_EQ(journal->size(), 1u);
  world.time().timeScale = 0;
  Frames(120);
  EXPECT_EQ(journal->size(), 1u);
  world.time().timeScale = 0.5f;
  // The sixtieth unpaused frame completes the wait. Its number is 59 + 120 = 179, because paused
  // frames are still counted.
  Frames(1);
  EXPECT_EQ(Take(), (Lines{"wait 0", "waited 179"}));
}

TEST_F(RoutineTest, WaitUntilAndNestedRoutines) {
  Runner* r = MakeRunner();
  r->StartCoroutine(r->Until());
  Frames(5);
  EXPECT_TRUE(journal->empty());
  r->flag = true;
  Frames(1);
  EXPECT_EQ(Take(), Lines{"until 5"});

  r->StartCoroutine(r->Parent());
  // Started before frame 6, the child passes its two waits in frames 6 and 7, hence "child done
  // 7".
  Frames(4);
  const Lines lines = Take();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "parent 6");
  EXPECT_EQ(lines[1], "child 6");
  EXPECT_EQ(lines[2], "child done 7");
  // The parent goes on after its child, in the child's last frame or the one after.
  EXPECT_TRUE(lines[3] == "parent done 7" || lines[3] == "parent done 8") << lines[3];
}

// Notes its Update and LateUpdate; starts the runner's frame-end routine from one Update and
// raises the runner's flag from one LateUpdate.
class FramePhases : public Behaviour {
 public:
  Runner* runner = nullptr;
  long startAt = -1, flagAt = -1;
  void Update() override {
    runner->Note("update");
    if (Time::frameCount() == startAt) runner->StartCoroutine(runner->FrameEnds());
  }
  void LateUpdate() override {
    runner->Note("late");
    if (Time::frameCount() == flagAt) runner->flag = true;
  }
};

TEST_F(RoutineTest, WaitForFrameEndGoesOnAfterLateUpdateOncePerFrame) {
  Runner* r = MakeRunner();
  auto* phases = world.CreateObject("Phases")->AddComponent<FramePhases>(
      [&](FramePhases& p) { p.runner = r; });
  world.Step(kFrame);  // frame 0
  Take();
  r->StartCoroutine(r->FrameEnds());  // between frames: the coming frame's end
  Frames(2);
  EXPECT_EQ(Take(),
            (Lines{"start 1", "update 1", "late 1", "end 1", "update 2", "late 2", "end 2"}));
  phases->startAt = 3;  // from an Update: the same frame's end
  Frames(2);
  EXPECT_EQ(Take(),
            (Lines{"update 3", "start 3", "late 3", "end 3", "update 4", "late 4", "end 4"}));
  // Other waits are not resumed at a frame's end: a condition met in LateUpdate goes on in the
  // next frame, as before.
  phases->flagAt = 5;
  r->StartCoroutine(r->Until());
  Frames(2);
  EXPECT_EQ(Take(), (Lines{"update 5", "late 5", "update 6", "until 6", "late 6"}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesForGoodButDisablingDoesNot) {
  Runner* r = MakeRunner();
  r->StartCoroutine(r->EveryFrame(100));
  Frames(2);
  r->SetEnabled(false);  // a disabled behaviour's routines go on
  Frames(2);
  // One tick at the start and one in each of four frames make five; the last two came while the
  // behaviour was disabled.
  EXPECT_EQ(journal->size(), 5u);
  r->SetEnabled(true);

  r->gameObject()->SetActive(false);
  // The routine is freed inside SetActive, without waiting for a frame.
  EXPECT_TRUE(*r->freed);
  Frames(2);
  r->gameObject()->SetActive(true);
  Frames(2);
  EXPECT_EQ(journal->size(), 5u);  // not resumed

  LogCapture log;
  r->gameObject()->SetActive(false);
  EXPECT_FALSE(r->StartCoroutine(r->EveryFrame(1)));  // refused on an inactive object
  EXPECT_EQ(log.Of(LogType::Error).size(), 1u);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
  Runner* r = MakeRunner();
  Runner* other = MakeRunner("Other");
  r->StartCoroutine(r->EveryFrame(100));
  other->StartCoroutine(other->Until());
  // Copied first, because r no longer exists once its object is destroyed.
  auto freed = r->freed;
  Frames(1);
  world.Destroy(r->gameObject());
  EXPECT_TRUE(*freed);
  Frames(3);
  // Both lines are ticks, one from the start and one from the single frame; the other runner's
  // routine has written nothing.
  EXPECT_EQ(journal->size(), 2u);
  EXPECT_EQ(world.routines().count(), 1);  // the other one waits on
}

TEST_F(RoutineTest, StopCoroutineAndStopAllCoroutines) {
  Runner* r = MakeRunner();
  RoutineHandle a = r->StartCoroutine(r->EveryFrame(100));
  r->StartCoroutine(r->Until());
  r->StartCoroutine(r->Seconds(10));
  EXPECT_EQ(world.routines().count(), 3);
  r->StopCoroutine(a);
  EXPECT_TRUE(*r->freed);
  EXPECT_EQ(world.routines().count(), 2);
  r->StopAllCoroutines();
  EXPECT_EQ(world.routines().count(), 0);
  // With the flag set, a surviving Until would write its line in the next frame, so an empty
  // journal shows it was stopped and not merely waiting.
  r->flag = true;
  Take();
  Frames(3);
  EXPECT_TRUE(journal->empty());
}

TEST_F(RoutineTest, ErrorInARoutineIsLoggedAndEndsOnlyThatRoutine) {
  LogCapture log;
  Runner* r = MakeRunner("Failing");
  r->StartCoroutine(r->Fails());
  r->StartCoroutine(r->EveryFrame(3));
  Frames(4);
  const auto exceptions = log.Of(LogType::Exception);
  ASSERT_EQ(exceptions.size(), 1u);
  EXPECT_EQ(exceptions[0].message, "routine failed");
  EXPECT_EQ(exceptions[0].where, "Runner.coroutine on 'Failing'");
  // The healthy routine resumes in frames 0, 1 and 2 and finishes in the last, although the other
  // one raised in frame 0.
  EXPECT_EQ(journal->back(), "done 2");
}

}  // namespace
}  // namespace engine::testing
