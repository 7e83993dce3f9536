// CanvasController: the screens at scene start, the countdown, the end panels after their
// delays, pause and resume, replay and the player's name.

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "game/frame/a.h"
#include "game/frame/run_events.h"
#include "game/ui/canvas_controller.h"
#include "game/ui/pause_key.h"
#include "tests/game/ui/ui_fixture.h"

namespace crowdpull::testing {
namespace {

// A "Main" with a game controller and a canvas whose panels are plain objects.
class CanvasControllerTest : public UiGameTest {
 protected:
  // The base SetUp runs first because the scene is registered on its world. Build runs only when
  // "Main" is loaded, so a test has to set configureGc, withCountdown and withPause before
  // StartScene or StartPlay; a later change waits for the next load.
  void SetUp() override {
    UiGameTest::SetUp();
    RunEvents::SetListener([this](const RunResult& r) { runs.push_back(r); });
    world->RegisterScene("Main", [this](World& w) { w.Construct([&] { Build(w); }); });
  }
  // The listener captures this fixture and is set through a static call, so it is cleared before
  // the fixture goes away; otherwise a later run would write into a dead object.
  void TearDown() override {
    RunEvents::SetListener(nullptr);
    UiGameTest::TearDown();
  }

  // Gives back the bare object when T is void and the new T component otherwise. The if constexpr
  // leaves one return per instantiation, which is what lets auto deduce two different pointer
  // types.
  template <class T = void>
  auto* Panel(World& w, Transform* root, const char* name) {
    SceneObject* o = w.CreateObject(name, root);
    o->AddComponent<RectTransform>()->Stretch();
    if constexpr (std::is_void_v<T>)
      return o;
    else
      return o->AddComponent<T>();
  }
  // The text stands on the same object as its formatter, and "(data)" in the format is where the
  // value goes: "SCORE (data)" with 0 reads "SCORE 0".
  FormatTxt* Label(World& w, Transform* parent, const char* name, const char* format) {
    SceneObject* o = w.CreateObject(name, parent);
    o->AddComponent<RectTransform>();
    Text* t = o->AddComponent<Text>();
    return o->AddComponent<FormatTxt>([&](FormatTxt& f) {
      f.txt = t;
      f.format = format;
    });
  }

  // Every load runs this again and points gc, cc and hudTime at the new scene's components, so
  // pointers copied before a reload are stale. All panels are created active, and hiding them is
  // left to the controller. playerNameInp is not set here either: the controller has to find the
  // field under the menu itself.
  void Build(World& w) {
    gc = w.CreateObject("GameController")->AddComponent<GameController>(configureGc);
    SceneObject* root = w.CreateObject("Canvas");
    root->AddComponent<Canvas>();
    Transform* t = root->transform();
    cc = root->AddComponent<CanvasController>();
    cc->menu = Panel(w, t, "Menu");
    SceneObject* field = w.CreateObject("PlayerName", cc->menu->transform());
    field->AddComponent<RectTransform>();
    field->AddComponent<InputField>();
    cc->hud = Panel(w, t, "Hud");
    cc->hudScore = Label(w, cc->hud->transform(), "Score", "SCORE (data)");
    SceneObject* time = w.CreateObject("Time", cc->hud->transform());
    time->AddComponent<RectTransform>();
    Text* timeText = time->AddComponent<Text>();
    hudTime = time->AddComponent<HudTime>([&](HudTime& h) { h.txt = timeText; });
    cc->gameOverComplete = Panel<GameOver>(w, t, "GameOverComplete");
    cc->gameOverUnCompleted = Panel<GameOver>(w, t, "GameOverUnCompleted");
    cc->gameOverUnCompleted->score = Label(w, cc->gameOverUnCompleted->transform(), "S", "(data)");
    cc->newBest = Panel<NewBest>(w, t, "NewBest");
    cc->newBest->score = Label(w, cc->newBest->transform(), "S", "BEST (data)");
    cc->levelCompleted = Panel<LevelCompleted>(w, t, "LevelCompleted");
    cc->levelCompleted->level = Label(w, cc->levelCompleted->transform(), "L", "LEVEL (data)");
    cc->pause = Panel(w, t, "Pause");
    // The HudTime component exists in either case; whether the controller holds it decides if play
    // time can end the run.
    if (withCountdown) cc->hudTime = hudTime;
    if (!withPause) cc->pause.reset();
  }

  // Which of the screens are showing, in the controller's field order.
  std::string Shown() const {
    // Uses each object's own active flag and skips empty references, so a destroyed or unset panel
    // counts as not showing. Names are joined by single spaces, and no screen at all gives "".
    std::string out;
    auto add = [&](const char* name, SceneObject* o) {
      if (o && o->activeSelf()) out += std::string(out.empty() ? "" : " ") + name;
    };
    add("menu", cc->menu.get());
    add("hud", cc->hud.get());
    add("gameOverComplete", cc->gameOverComplete ? cc->gameOverComplete->gameObject() : nullptr);
    add("gameOverUnCompleted",
        cc->gameOverUnCompleted ? cc->gameOverUnCompleted->gameObject() : nullptr);
    add("newBest", cc->newBest ? cc->newBest->gameObject() : nullptr);
    add("levelCompleted", cc->levelCompleted ? cc->levelCompleted->gameObject() : nullptr);
    add("pause", cc->pause.get());
    return out;
  }

  // Goes straight to the game controller; the tests about the player's name call cc->Play()
  // instead.
  void StartPlay() {
    StartScene();
    A::GC()->Play();
  }

  // Runs while the GameController component is being added, so its values are in place before
  // scene start. The default leaves the controller's own settings alone.
  std::function<void(GameController&)> configureGc = [](GameController&) {};
  bool withCountdown = false;
  bool withPause = true;
  GameController* gc = nullptr;
  CanvasController* cc = nullptr;
  HudTime* hudTime = nullptr;
  std::vector<RunResult> runs;
};

// The preference is written before StartScene because the name is read at scene start.
TEST_F(CanvasControllerTest, SceneStartShowsOnlyTheMenuAndLoadsTheSavedName) {
  engine::PlayerPrefs::SetString("PlayerName", "Ann");
  StartScene();
  EXPECT_EQ(Shown(), "menu");
  ASSERT_TRUE(cc->playerNameInp);
  EXPECT_EQ(cc->playerNameInp->text(), "Ann");
  EXPECT_EQ(GameController::PlayerName, "Ann");
  // The game controller filled the HUD through the controller.
  EXPECT_EQ(cc->hudScore->txt->text(), "SCORE 0");

  A::GC()->Play();
  EXPECT_EQ(Shown(), "hud");
}

// An empty field is a valid name and replaces the stored "Ann". The "unset" default tells a stored
// empty string from a missing key.
TEST_F(CanvasControllerTest, PlayTakesTheFieldsTextEvenWhenEmpty) {
  engine::PlayerPrefs::SetString("PlayerName", "Ann");
  StartScene();
  cc->playerNameInp->SetText("");
  cc->Play();
  EXPECT_EQ(GameController::PlayerName, "");
  EXPECT_EQ(engine::PlayerPrefs::GetString("PlayerName", "unset"), "");
  EXPECT_EQ(GameController::State, GameState::Playing);
  EXPECT_EQ(Shown(), "hud");
}

// The frame after Destroy lets the removal go through, so that Play meets an empty reference and
// falls back to the static name.
TEST_F(CanvasControllerTest, WithoutANameFieldPlaySavesTheCurrentName) {
  StartScene();
  Destroy(cc->playerNameInp->gameObject());
  Frame();
  GameController::PlayerName = "Bo";
  cc->Play();
  EXPECT_EQ(engine::PlayerPrefs::GetString("PlayerName", "unset"), "Bo");
}

TEST_F(CanvasControllerTest, CountdownEndsTheRunOnceAsACompleteGameOver) {
  withCountdown = true;
  configureGc = [](GameController& g) { g.gameTime = 2; };
  StartPlay();
  Frame();
  EXPECT_EQ(hudTime->txt->text(), "00:01");
  int frames = 1;
  float before = 0;
  while (GameController::State == GameState::Playing && frames < 200) {
    before = cc->time;
    Frame();
    ++frames;
  }
  // It ends in the first frame whose accumulated play time reaches the limit: 2 s of frames.
  EXPECT_EQ(GameController::State, GameState::GameOver);
  // Together these pin the ending to the very frame that crosses the limit. 2 s at 60 frames a
  // second is 120 frames, give or take one for float rounding in the sum.
  EXPECT_LT(before, 2);
  EXPECT_GE(cc->time, 2);
  EXPECT_NEAR(frames, 120, 1);
  EXPECT_EQ(hudTime->txt->text(), "00:00");
  // The extra frames would expose a second game over. Running out of time reports completed as
  // false, yet the panel that shows is gameOverComplete.
  Frames(30);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_FALSE(runs[0].completed);
  EXPECT_EQ(Shown(), "gameOverComplete");
}

// configureGc is untouched, so this also fixes the default play time. One frame leaves about
// 119.98 s, which rounds down to 01:59.
TEST_F(CanvasControllerTest, ACountdownOf120sShows0159InTheFirstFrameOfPlay) {
  withCountdown = true;
  StartPlay();
  Frame();
  EXPECT_EQ(hudTime->txt->text(), "01:59");
}

// The limit of 1 s passes at frame 60, and 180 frames go well beyond it; without hudTime the
// controller lets the run go on.
TEST_F(CanvasControllerTest, WithoutACountdownTheRunNeverEndsByTime) {
  configureGc = [](GameController& g) { g.gameTime = 1; };
  StartPlay();
  Frames(180);
  EXPECT_EQ(GameController::State, GameState::Playing);
  EXPECT_TRUE(runs.empty());
}

TEST_F(CanvasControllerTest, EndPanelsComeUpAfterTheirDelays) {
  using Label = std::function<std::string(CanvasController&)>;
  struct Case {
    const char* name;
    std::function<void(CanvasController&)> call;
    const char* panel;
    Label label;  // the panel's label afterwards
    const char* text;
  };
  // The number each label shows is the second argument of its call. Build gives the complete panel
  // no label, so its case compares two empty strings.
  const Case cases[] = {
      {"game over, uncompleted", [](CanvasController& c) { c.GameOver(2, 7, 9, 3, {}, false); },
       "gameOverUnCompleted",
       [](CanvasController& c) { return c.gameOverUnCompleted->score->txt->text(); }, "7"},
      {"game over, complete", [](CanvasController& c) { c.GameOver(2, 7, 9, 3, {}, true); },
       "gameOverComplete", [](CanvasController&) { return std::string(); }, ""},
      {"new best", [](CanvasController& c) { c.NewBest(2, 12, 3, {}); }, "newBest",
       [](CanvasController& c) { return c.newBest->score->txt->text(); }, "BEST 12"},
  };
  // StartPlay loads a fresh scene for each case, so no panel is left over from the case before,
  // and cc is read only afterwards.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    StartPlay();
    k.call(*cc);
    // A delay of 2 s is 120 frames: the HUD must still be alone after 119, and the panel takes its
    // place in the next one.
    Frames(119);
    EXPECT_EQ(Shown(), "hud");
    Frame();
    EXPECT_EQ(Shown(), k.panel);
    EXPECT_EQ(k.label(*cc), k.text);
  }
}

// Two waits follow each other: 0.5 s (30 frames) until the panel shows, then the panel's own time
// of 1 s (60 frames) until the reload. The load count is compared with its value at the start
// because StartPlay has already loaded the scene.
TEST_F(CanvasControllerTest, LevelCompletedStartsTheNextRunAfterItsTime) {
  StartPlay();
  cc->levelCompleted->time = 1;
  const long loads = world->sceneLoadCount();
  cc->LevelCompleted(0.5f, 4, {});
  Frames(30);
  EXPECT_EQ(Shown(), "levelCompleted");
  EXPECT_EQ(cc->levelCompleted->level->txt->text(), "LEVEL 4");
  Frames(59);
  EXPECT_EQ(world->sceneLoadCount(), loads);
  Frame();
  EXPECT_EQ(world->sceneLoadCount(), loads + 1);
  // The reload is counted one frame before the new scene is looked at. By then cc is the new
  // controller, set by Build.
  Frame();
  EXPECT_EQ(Shown(), "menu");  // the fresh scene
}

// A time of 0 means no automatic reload, not an immediate one; 600 frames are 10 s of waiting.
TEST_F(CanvasControllerTest, LevelCompletedWithTimeZeroNeverReloads) {
  StartPlay();
  cc->levelCompleted->time = 0;
  const long loads = world->sceneLoadCount();
  cc->LevelCompleted(0, 4, {});
  Frames(600);
  EXPECT_EQ(Shown(), "levelCompleted");
  EXPECT_EQ(world->sceneLoadCount(), loads);
}

// Resume has to return to the state before the pause, not simply to Playing, so Starting is tried
// as well.
TEST_F(CanvasControllerTest, PauseThenResumeRestoresStateAndTimeScale) {
  for (GameState before : {GameState::Playing, GameState::Starting}) {
    StartScene();
    GameController::State = before;
    cc->Pause(0);  // a wait of 0 s ends in the next frame's routines
    Frame();
    EXPECT_EQ(GameController::State, GameState::Pause);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(cc->pause->activeSelf());
    // Game time stands still while paused: a delayed resume would never come.
    const float t = Time::time();
    Frames(10);
    EXPECT_EQ(Time::time(), t);
    cc->Resume(0);
    Frame();
    EXPECT_EQ(GameController::State, before);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(cc->pause->activeSelf());
  }
}

TEST_F(CanvasControllerTest, EscapePausesAndResumes) {
  StartPlay();
  world->CreateObject("Keys")->AddComponent<PauseKey>();
  // The key is released between presses so that the second one is a new press. The further frames
  // give the routine behind the pause or resume time to finish, even with game time standing
  // still.
  auto press = [&] {
    world->input().QueueKey("Escape", KeyAction::Down);
    Frame();
    world->input().QueueKey("Escape", KeyAction::Up);
    Frames(2);
  };
  press();
  EXPECT_EQ(GameController::State, GameState::Pause);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(cc->pause->activeSelf());
  press();
  EXPECT_EQ(GameController::State, GameState::Playing);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(cc->pause->activeSelf());
}

// The point is the middle of the 540 × 960 screen. No frame is run after Tap, so the resume must
// be complete when it returns.
TEST_F(CanvasControllerTest, ATapWhilePausedResumes) {
  StartPlay();
  cc->Pause(0);
  Frame();
  Tap({270, 480});
  EXPECT_EQ(GameController::State, GameState::Playing);
  EXPECT_EQ(Time::timeScale(), 1);
}

// The half speed set before Resume makes the check meaningful: at normal speed, a Resume that
// wrongly reset the scale to 1 would go unnoticed.
TEST_F(CanvasControllerTest, WithoutAPausePanelPauseAndResumeChangeNothing) {
  withPause = false;
  StartPlay();
  cc->Pause(0);
  Frame();
  EXPECT_EQ(GameController::State, GameState::Playing);
  EXPECT_EQ(Time::timeScale(), 1);
  Time::SetTimeScale(0.5f);
  cc->Resume(0);
  Frame();
  EXPECT_EQ(Time::timeScale(), 0.5f);
}

// The delay counts scaled time, so 1 s at half speed takes 120 frames, and the new scene must not
// inherit the slow motion.
TEST_F(CanvasControllerTest, ReplayReloadsAfterItsDelayAtNormalSpeed) {
  StartPlay();
  Time::SetTimeScale(0.5f);
  const long loads = world->sceneLoadCount();
  cc->Replay(1);
  Frames(119);  // 1 s of game time at half speed
  EXPECT_EQ(world->sceneLoadCount(), loads);
  Frame();
  EXPECT_EQ(world->sceneLoadCount(), loads + 1);
  EXPECT_EQ(Time::timeScale(), 1);
}

// Both calls reach for objects that are gone and must pass over them. No other panel may step in,
// so nothing is showing.
TEST_F(CanvasControllerTest, DestroyedPanelsAreSkipped) {
  StartPlay();
  Destroy(cc->gameOverComplete->gameObject());
  Destroy(cc->hud.get());
  Frame();
  cc->GameOver(0, 1, 1, 1, {}, true);
  cc->HudScore(3);
  Frame();
  EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace crowdpull::testing
