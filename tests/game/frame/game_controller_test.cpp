// The game controller: scene start, play, the end of a run, analytics hooks and VarTimeSet.

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/runtime/runtime.h"
#include "game/crowd/a_crowd.h"
#include "game/frame/extension_data.h"
#include "game/frame/extension_type_cast.h"
#include "game/frame/run_events.h"
#include "game/frame/run_hooks.h"
#include "game/level/level_spawner.h"
#include "game/ui/canvas_controller.h"
#include "tests/game/frame/frame_fixture.h"
#include "tests/support/log_capture.h"

namespace crowdpull::testing {
namespace {

using TC = ExtensionTypeCast;

// Drives a world with the standard systems through scene loads, taps and run ends. The fixture
// registers a "Main" scene that builds a controller and a hooks component, so a test first sets
// the stored data and the configure callback, then starts the scene, taps to play and ends the run
// through A. Outcomes are read from the controller's statics, the stored data, the run listener
// and the analytics log. The component declared here only holds a timed variable for the
// VarTimeSet test.
class Probe : public Behaviour {
 public:
  VarTime<int> v{0, 0};
};
// Registers the member under the name "v" during static initialisation, before any test runs,
// because the delayed assignment is asked for by name. The constant exists only to make that call
// happen.
const bool kProbeFields = FieldRegistry::Add<Probe>("v", &Probe::v);

// What a game on the template would add: counts the calls and adds a figure to the report.
class HooksProbe : public Behaviour, public RunHooks {
 public:
  int sceneStarts = 0;
  int plays = 0;
  void OnSceneStart() override { ++sceneStarts; }
  void OnPlay() override { ++plays; }
  // The value is looked for again in the report the listener receives, which shows that the hook
  // fills the report before it is sent out.
  void OnRunReport(RunResult& result) override { result.men = 42; }
};

class GameControllerTest : public FrameTest {
 protected:
  void SetUp() {
    // The base goes first, so that the data folder and the reset process state are in place before
    // the world is created.
    FrameTest::SetUp();
    world = std::make_unique<engine::World>();
    engine::InstallStandardSystems(*world);
    world->RegisterScene("Main", [this](World& w) {
      w.Construct([&] {
        // Runs at each load of "Main", so configure is read anew every time, and gc and hooks then
        // point to the new objects. Pointers copied before a reload must not be used after it.
        gc = w.CreateObject("GameController")->AddComponent<GameController>(configure);
        hooks = w.CreateObject("Game")->AddComponent<HooksProbe>();
      });
    });
  }
  void TearDown() {
    // Test listeners capture local variables by reference, and those are gone once the test body
    // returns, so the listener is removed before anything else is torn down.
    RunEvents::SetListener(nullptr);
    // The world goes before the base clears the process state and deletes the data folder, so
    // nothing in it outlives them.
    world.reset();
    FrameTest::TearDown();
  }
  void StartScene() {
    world->LoadScene("Main");
    // The controller's scene start runs in the first frame after the load, so its results can be
    // read only after this step.
    Frames(*world, 1);
  }
  void Tap() {
    // Press and release are queued in separate frames, so each gets a frame of its own; a tap
    // therefore advances the world by two frames.
    world->input().QueuePointer(PointerAction::Down, 10, 10);
    Frames(*world, 1);
    world->input().QueuePointer(PointerAction::Up, 10, 10);
    Frames(*world, 1);
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> out;
    for (const auto& line : Events()) {
      auto j = nlohmann::json::parse(line);
      std::string e = j["status"].get<std::string>() + " " + j["name"].get<std::string>();
      // The score is optional in an event. When present it is added as a whole number, as in "Fail
      // level_012 37".
      if (j.contains("score")) e += " " + std::to_string(j["score"].get<int>());
      out.push_back(e);
    }
    return out;
  }

  std::unique_ptr<engine::World> world;
  // Does nothing by default, so the scene builder always has something to call.
  std::function<void(GameController&)> configure = [](GameController&) {};
  GameController* gc = nullptr;
  HooksProbe* hooks = nullptr;
};

TEST_F(GameControllerTest, FreshInstallStartsAtLevelOne) {
  // Values that differ from the expected ones, so the test fails if the scene start leaves them
  // alone.
  GameController::Kills = 5;
  GameController::Life = 0;
  StartScene();
  EXPECT_EQ(Time::targetFrameRate(), 60);
  EXPECT_EQ(GameController::State, GameState::Starting);
  EXPECT_EQ(GameController::Level, 1);
  EXPECT_EQ(GameController::Score, 0);
  EXPECT_EQ(GameController::Best(), 0);
  EXPECT_EQ(GameController::Coin, 0);
  EXPECT_EQ(GameController::Diamond, 0);
  EXPECT_EQ(GameController::Kills, 0);
  EXPECT_EQ(GameController::Life, 1);
  EXPECT_EQ(GameController::GameTime, 120);
  // The game's part of the scene start runs once; play has not started.
  EXPECT_EQ(hooks->sceneStarts, 1);
  EXPECT_EQ(hooks->plays, 0);
}

TEST_F(GameControllerTest, TapStartsPlayOnlyWhenAllowed) {
  struct Case {
    bool isStartButton;
    GameState before;
    GameState after;
  } cases[] = {{false, GameState::Starting, GameState::Playing},
               {true, GameState::Starting, GameState::Starting},
               {false, GameState::Settings, GameState::Settings}};
  for (const auto& c : cases) {
    // The callback refers to the loop variable, so it serves only the scene load of this pass.
    configure = [&](GameController& g) { g.isStartButton = c.isStartButton; };
    StartScene();
    // Set after the scene has started, because the scene start itself puts the state to Starting.
    GameController::State = c.before;
    Tap();
    EXPECT_EQ(GameController::State, c.after) << c.isStartButton << int(c.before);
  }
  gc->Play();  // the start button works in any state
  EXPECT_EQ(GameController::State, GameState::Playing);
}

TEST_F(GameControllerTest, LevelCompletedSavesTheNextLevelOnce) {
  ExtensionData::Set(Data::Level, 3);
  ExtensionData::Set(Data::Score, 4.0f);
  std::vector<RunResult> runs;
  RunEvents::SetListener([&](const RunResult& r) { runs.push_back(r); });
  StartScene();
  Tap();
  A::LevelCompleted();
  A::LevelCompleted();
  A::GameOver(true);  // a later end of the same run changes nothing
  EXPECT_EQ(GameController::State, GameState::LevelCompleted);
  // The stored level goes from 3 to 4 only once, despite the second completion and the game over
  // that follow.
  EXPECT_EQ(TC::I(Data::Level), 4);
  EXPECT_EQ(GameController::Level, 3) << "the static level changes at the next scene start";
  EXPECT_TRUE(GameController::IsWin());
  // Completing a level leaves the stored score alone, whereas a game over sets it to 0.
  EXPECT_EQ(TC::F(Data::Score), 4.0f);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_TRUE(runs[0].completed);
  EXPECT_EQ(runs[0].level, 3);
  EXPECT_EQ(runs[0].men, 42) << "the game's own figures join the report";
  EXPECT_EQ(hooks->plays, 1);
  StartScene();
  EXPECT_EQ(GameController::Level, 4);
}

TEST_F(GameControllerTest, TheLastLevelACountCanReachIsKeptNotWrapped) {
  // One more than this value would overflow a signed int, so completing the level must store it
  // unchanged and log a warning.
  ExtensionData::Set(Data::Level, std::numeric_limits<int>::max());
  StartScene();
  Tap();
  int warnings = 0;
  const int id = Debug::AddListener([&](LogType t, const std::string& message, const std::string&) {
    warnings += t == LogType::Warning && message.find("last level") != std::string::npos;
  });
  A::LevelCompleted();
  // The listener refers to the local counter and must be removed before the test ends.
  Debug::RemoveListener(id);
  EXPECT_EQ(TC::I(Data::Level), std::numeric_limits<int>::max());
  EXPECT_EQ(warnings, 1);
  StartScene();
  EXPECT_EQ(GameController::Level, std::numeric_limits<int>::max());
}

TEST_F(GameControllerTest, GameOverAndTheBestScore) {
  struct Case {
    float score, best;
    // The pair 6 and 5 appears with both settings and is saved as 6 each time, so this switch does
    // not decide whether the stored best is raised.
    bool isNewBest;
    float savedBest;
  } cases[] = {
      {5, 5, true, 5},  // equal is not a new best
      {6, 5, true, 6},
      {6, 5, false, 6},
      {0, 0, true, 0},
  };
  for (const auto& c : cases) {
    configure = [&](GameController& g) { g.isNewBest = c.isNewBest; };
    ExtensionData::Set(Data::Best, c.best);
    // Starts from a stored win, so the last check proves that the game over clears it.
    ExtensionData::Set(Data::IsWin, true);
    StartScene();
    Tap();
    GameController::Score = c.score;
    int reports = 0;
    RunEvents::SetListener([&](const RunResult& r) { reports += !r.completed; });
    A::GameOver();
    A::GameOver();
    EXPECT_EQ(reports, 1) << "a run ends once";
    EXPECT_EQ(GameController::State, GameState::GameOver);
    EXPECT_EQ(TC::F(Data::Best), c.savedBest);
    EXPECT_EQ(TC::F(Data::Score), 0);
    EXPECT_FALSE(GameController::IsWin());
  }
}

TEST_F(GameControllerTest, ProgressionEvents) {
  Analytics::Initialize();  // the start-up scene does this in the game
  ExtensionData::Set(Data::Level, 12);
  StartScene();
  Tap();
  // The fraction is dropped in the expected event: 37.9 shows as 37.
  GameController::Score = 37.9f;
  A::GameOver();
  StartScene();  // a second start of the same installation: no first-start pair
  Tap();
  A::LevelCompleted();
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"Start level_000", "Complete level_000",
                                                    "Start level_012", "Fail level_012 37",
                                                    "Start level_012", "Complete level_012 0"}));
  // The number is padded to at least three digits and never cut: 7 gives 007, while 1234 keeps all
  // four.
  EXPECT_EQ(GameController::ProgressionName(7), "level_007");
  EXPECT_EQ(GameController::ProgressionName(1234), "level_1234");
}

TEST_F(GameControllerTest, QuitResetsTheScoreAndTimeScale) {
  StartScene();
  ExtensionData::Set(Data::Score, 8.0f);
  // A paused time scale must not carry over into the next launch, so quitting has to put it back
  // to 1.
  Time::SetTimeScale(0);
  world->Quit();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(TC::F(Data::Score), 0);
}

TEST_F(GameControllerTest, VarTimeSetAssignsOnlyTheLastOfQuickCalls) {
  StartScene();
  auto* probe = world->CreateObject("probe")->AddComponent<Probe>();
  // Due one second from now, but the second call comes 0.2 s later and replaces it, moving the
  // assignment to about 1.2 s.
  probe->v.Set(probe, "v", 1, 1.0f);
  Frames(*world, 12);  // 0.2 s
  const float secondCall = Time::time();
  probe->v.Set(probe, "v", 2, 1.0f);
  float assignedAt = -1;
  // Stepping one frame at a time covers the moment when the first value would have been due. The
  // limit of 120 frames, 2 s, ends the loop if nothing is assigned; assignedAt then stays -1 and
  // the check below fails.
  for (int i = 0; i < 120 && assignedAt < 0; ++i) {
    Frames(*world, 1);
    EXPECT_NE(probe->v.value, 1) << "the first value is never assigned";
    if (probe->v.value == 2) assignedAt = Time::time();
  }
  // Two frames of tolerance, since the assignment can only happen on a frame boundary.
  EXPECT_NEAR(assignedAt - secondCall, 1.0f, 2.0f / 60);

  engine::testing::LogCapture log;
  // A name that is not registered is reported as one error in the log.
  gc->VarTimeSet(probe, "missing", 3, 0.1f);
  EXPECT_EQ(log.Count(LogType::Error), 1);
}

}  // namespace
}  // namespace crowdpull::testing
