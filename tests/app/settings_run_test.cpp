// The developer settings panel driven like a tester would drive it: a scripted --editor run
// taps the HUD's gear, types a new name and level, saves and closes; a relaunch shows them
// stored. A built game (no --editor) run through the same script offers no way in.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_world.h"
#include "app/runner.h"
#include "content/content.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "game/devtools/game_settings.h"
#include "game/frame/game_controller.h"
#include "tests/support/scratch_dir.h"

namespace crowdpull::app {
namespace {

using engine::Vector2;

std::filesystem::path FreshDir(const std::string& name) {
  return engine::testing::FreshScratchDir("settings-" + name);
}

// Corners 0 and 2 are diagonal opposites, so their mean is the centre: (100, 200) and (300, 260)
// give (200, 230). A missing object fails the test but yields (0, 0), so measuring goes on without
// a null access.
Vector2 CentreOf(engine::SceneObject* o) {
  EXPECT_NE(o, nullptr);
  if (!o) return {};
  const auto c = o->GetComponent<engine::RectTransform>()->GetWorldCorners();
  return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// The path starts below the canvas and leaves out its name. If several roots are called "Canvas",
// the first one that has the path wins; null means none has it.
engine::SceneObject* Find(engine::World& w, const std::string& path) {
  for (engine::SceneObject* root : w.roots())
    if (root->name() == "Canvas")
      if (engine::Transform* t = root->transform()->Find(path)) return t->gameObject();
  return nullptr;
}

// Where the script taps: measured on the scene itself, so the script follows the layout.
struct Spots {
  Vector2 play, gear, name, level, save, close;
};

// Follows the order a player would: each element is measured while its own screen is up, first the
// menu, then the HUD, then the panel.
Spots Measure() {
  // It has to be an editor world, since a built game offers no way into the panel that is measured
  // here.
  auto world = NewGameWorld({.dataDir = FreshDir("measure"), .editor = true});
  world->LoadScene(content::kFirstScene);
  // Thirty steps are half a second of game time, enough for the start menu to be there.
  for (int i = 0; i < 30; ++i) world->Step(1.0f / 60);
  Spots s;
  s.play = CentreOf(Find(*world, "Menu/Play"));
  GameController::Instance()->Play();
  // The step lets the change of screen take hold before positions are read.
  world->Step(1.0f / 60);
  s.gear = CentreOf(Find(*world, "Hud/SettingsButton"));
  auto* gs = FindObjectOfType<GameSettings>();
  gs->Show();
  world->Step(1.0f / 60);
  // Rows are picked by key, so their order in the panel does not matter.
  for (const SavedValueData& row : gs->datas) {
    if (row.key == Data::PlayerName) s.name = CentreOf(row.go.get());
    if (row.key == Data::Level) s.level = CentreOf(row.go.get());
  }
  s.save = CentreOf(Find(*world, "Settings/Panel/Card/Save"));
  s.close = CentreOf(Find(*world, "Settings/Panel/Card/Close"));
  // The controller's state is static and outlives this world, so the panel is closed before the
  // world goes.
  gs->Done();
  return s;
}

// Press and release fall in neighbouring frames: Tap(40, p) writes "down" at 40 and "up" at 41, so
// the next event should start at 42 or later.
std::string Tap(int frame, Vector2 p) {
  auto at = [&](int f, const char* action) {
    return "{\"frame\": " + std::to_string(f) + ", \"pointer\": \"" + action +
           "\", \"x\": " + std::to_string(p.x) + ", \"y\": " + std::to_string(p.y) + "}\n";
  };
  return at(frame, "down") + at(frame + 1, "up");
}

// Each key press takes two frames, so six from frame 84 fill 84 to 95 and the text at 98 comes
// after the last release.
std::string Backspaces(int frame, int n) {
  std::string lines;
  for (int i = 0; i < n; ++i)
    for (const char* action : {"down", "up"})
      lines += "{\"frame\": " + std::to_string(frame++) +
               ", \"key\": \"Backspace\", \"action\": \"" + action + "\"}\n";
  return lines;
}

// The text goes into the JSON as it is, so a quote or backslash in it would break the line.
std::string Typed(int frame, const std::string& text) {
  return "{\"frame\": " + std::to_string(frame) + ", \"text\": \"" + text + "\"}\n";
}

int RunOnce(const std::filesystem::path& dir, bool editor, const std::string& script, long frames,
            GameState* stateSeen = nullptr) {
  Options options;
  options.headless = true;
  options.editor = editor;
  options.frames = frames;
  options.dataDir = dir.string();
  if (!script.empty()) {
    options.script = (dir / "script.jsonl").string();
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the runner reads it.
    std::ofstream(options.script) << script;
  }
  Runner runner(options);
  runner.output = [](const std::string&) {};
  // The panel is closed again before the run ends, so the final state would not show it. The hook
  // notes Settings once and never clears it; otherwise the caller's starting value stays.
  if (stateSeen) {
    runner.beforeFrame = [stateSeen](engine::World&, engine::InputState&) {
      if (GameController::State == GameState::Settings) *stateSeen = GameState::Settings;
    };
  }
  return runner.Run();
}

class SettingsRun : public ::testing::Test {
 protected:
  // Measuring builds and steps a whole world, so it is done once and shared by the tests of the
  // suite.
  static void SetUpTestSuite() { spots = Measure(); }
  // Play, gear, name field: six characters off "Player", "Zoe" typed; level field: "1" off,
  // "7" typed; Save; Close.
  static std::string Script() {
    // The gaps give each tap time to take effect before the next input. The last release is at
    // frame 141, which leaves 28 of the 170 frames for the return to play.
    return Tap(40, spots.play) + Tap(60, spots.gear) + Tap(80, spots.name) + Backspaces(84, 6) +
           Typed(98, "Zoe") + Tap(110, spots.level) + Backspaces(114, 1) + Typed(118, "7") +
           Tap(130, spots.save) + Tap(140, spots.close);
  }
  // A relaunch: the level the new scene starts and the name its start menu shows.
  static std::pair<int, std::string> Relaunch(const std::filesystem::path& dir) {
    // No script and no editor flag: nothing presses Play, so the start menu is still up when its
    // name field is read after the run.
    Options options;
    options.headless = true;
    options.frames = 40;
    options.dataDir = dir.string();
    Runner runner(options);
    runner.output = [](const std::string&) {};
    EXPECT_EQ(runner.Run(), 0);
    engine::SceneObject* field = Find(runner.world(), "Menu/PlayerName");
    auto* input = field ? field->GetComponent<engine::InputField>() : nullptr;
    // A missing field gives a text that no name matches, so the comparison fails readably instead
    // of reading through null.
    return {GameController::Level, input ? input->text() : "<no name field>"};
  }
  static inline Spots spots;
};

TEST_F(SettingsRun, EditorRunEditsSavesAndARelaunchShowsTheValues) {
  const auto dir = FreshDir("editor");
  GameState seen = GameState::Starting;
  ASSERT_EQ(RunOnce(dir, true, Script(), 170, &seen), 0);
  EXPECT_EQ(seen, GameState::Settings) << "the gear opened the panel";
  EXPECT_EQ(GameController::State, GameState::Playing) << "closing went back to play";

  // The same folder is passed on, since the stored files are what carries the new values to the
  // next launch.
  const auto [level, name] = Relaunch(dir);
  EXPECT_EQ(level, 7);
  EXPECT_EQ(name, "Zoe");
}

TEST_F(SettingsRun, BuiltGameOffersNoWayIn) {
  const auto dir = FreshDir("built");
  GameState seen = GameState::Starting;
  // The same taps, and F1 as well.
  const std::string script = Script() +
                             "{\"frame\": 150, \"key\": \"F1\", \"action\": \"down\"}\n"
                             "{\"frame\": 151, \"key\": \"F1\", \"action\": \"up\"}\n";
  ASSERT_EQ(RunOnce(dir, false, script, 170, &seen), 0);
  // The hook never saw the panel, so the starting value is still there.
  EXPECT_NE(seen, GameState::Settings);
  const auto [level, name] = Relaunch(dir);
  // Level 1 and "Player" are the values from before any edit, so the typing and the taps meant for
  // Save changed nothing.
  EXPECT_EQ(level, 1);
  EXPECT_EQ(name, "Player");
}

}  // namespace
}  // namespace crowdpull::app
