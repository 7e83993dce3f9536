// The player's journey through the real scenes: start-up, tap to start, a lost run, replay by
// its button, the start button with a name, a completed level that starts the next one, and the
// saved progress surviving a restart.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "content/content.h"
#include "engine/services/analytics.h"
#include "engine/ui/input_field.h"
#include "game/frame/a.h"
#include "game/ui/canvas_controller.h"
#include "tests/game/ui/ui_fixture.h"

namespace crowdpull::testing {
namespace {

class JourneyTest : public UiGameTest {
 protected:
  void Launch() {
    world.reset();  // one world at a time
    world = std::make_unique<engine::World>();
    engine::InstallStandardSystems(*world);
    world->SetScreenSize(540, 960);
    content::RegisterAll(*world);
    world->LoadScene(content::kFirstScene);
    for (int i = 0; i < 300 && world->activeSceneName() != "Main"; ++i) Frame();
    ASSERT_EQ(world->activeSceneName(), "Main");
    Frame();
  }
  void Quit() {
    world->Quit();
    world.reset();
    engine::PlayerPrefs::Reset();
    engine::Analytics::Reset();
  }
  CanvasController& CC() { return *A::CC(); }
  static bool On(SceneObject* o) { return o && o->activeInHierarchy(); }
  static bool On(const Ref<SceneObject>& o) { return On(o.get()); }
  template <class C>
  static bool On(const Ref<C>& c) {
    return c && c->gameObject()->activeInHierarchy();
  }
  static SceneObject* Find(SceneObject* root, const char* path) {
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  nlohmann::json Prefs() const {
    std::ifstream in(dataDir / "prefs.json");
    return nlohmann::json::parse(in);
  }
  std::vector<std::string> EventLines() const {
    std::vector<std::string> out;
    for (const auto& line : Events()) {
      auto j = nlohmann::json::parse(line);
      std::string e = j["status"].get<std::string>() + " " + j["name"].get<std::string>();
      if (j.contains("score")) e += " " + std::to_string(j["score"].get<int>());
      out.push_back(e);
    }
    return out;
  }
  // Runs frames until `done` or the limit; false when the limit came first.
  bool RunUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
};

TEST_F(JourneyTest, StartLoseReplayWinAndRestart) {
  Launch();
  EXPECT_TRUE(On(CC().menu));
  EXPECT_FALSE(On(CC().hud));
  EXPECT_EQ(CC().playerNameInp->text(), "Player");

  // A tap on the name field edits the name; it does not start the run.
  TapOn(CC().playerNameInp->gameObject());
  EXPECT_EQ(GameController::State, GameState::Starting);
  EXPECT_TRUE(On(CC().menu));

  // A tap away from the buttons starts the run.
  Tap({100, 560});
  EXPECT_EQ(GameController::State, GameState::Playing);
  EXPECT_FALSE(On(CC().menu));
  EXPECT_TRUE(On(CC().hud));
  EXPECT_EQ(CC().hudLevelBar->stages.size(), 3u);  // one dot per fight

  // Lose on purpose: the game-over panel follows after the scene's wait.
  A::GameOver(true);
  ASSERT_TRUE(RunUntil([&] { return On(CC().gameOverComplete); }));
  EXPECT_FALSE(On(CC().hud));
  EXPECT_EQ(TextOf(CC().gameOverComplete->score->gameObject()), "SCORE 0");

  // Its replay button reloads the scene.
  const long loads = world->sceneLoadCount();
  TapOn(Find(CC().gameOverComplete->gameObject(), "Card/Replay"));
  ASSERT_TRUE(RunUntil([&] { return world->sceneLoadCount() > loads && On(A::CC()->menu); }));

  // The start button takes the name and starts the run once.
  CC().playerNameInp->SetText("Ann");
  TapOn(Find(CC().menu.get(), "Play"));
  EXPECT_EQ(GameController::State, GameState::Playing);
  EXPECT_EQ(GameController::PlayerName, "Ann");

  // Win: the level-completed panel, then the next level by itself.
  A::LevelCompleted();
  ASSERT_TRUE(RunUntil([&] { return On(CC().levelCompleted); }));
  EXPECT_EQ(TextOf(CC().levelCompleted->level->gameObject()), "LEVEL 1");
  const long winLoads = world->sceneLoadCount();
  ASSERT_TRUE(RunUntil([&] { return world->sceneLoadCount() > winLoads; }, 120));
  Frames(2);
  EXPECT_EQ(GameController::Level, 2);
  EXPECT_TRUE(On(CC().menu));
  EXPECT_EQ(TextOf(Find(CC().menu.get(), "Level")), "LEVEL 2");

  engine::PlayerPrefs::Flush();
  const nlohmann::json prefs = Prefs();
  EXPECT_EQ(prefs["Level"], 2);
  EXPECT_EQ(prefs["IsWin"], 1);
  EXPECT_EQ(prefs["Score"], 0.0);
  EXPECT_EQ(prefs["PlayerName"], "Ann");
  EXPECT_EQ(EventLines(), (std::vector<std::string>{"Start level_000", "Complete level_000",
                                                    "Start level_001", "Fail level_001 0",
                                                    "Start level_001", "Complete level_001 0"}));

  // Quit and launch again: the level and the name are back.
  Quit();
  GameController::Level = 1;
  GameController::PlayerName = "Player";
  Launch();
  EXPECT_EQ(GameController::Level, 2);
  EXPECT_EQ(CC().playerNameInp->text(), "Ann");
  EXPECT_EQ(TextOf(Find(CC().menu.get(), "Level")), "LEVEL 2");
}

}  // namespace
}  // namespace crowdpull::testing
