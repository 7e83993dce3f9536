#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game_world.h"
#include "engine/audio/audio_system.h"
#include "game/sound/sfx.h"
#include "game/sound/sound_setting.h"
#include "game/ui/sound_toggle.h"
#include "tests/engine/storage/test_support.h"
#include "tests/support/audio_loopback.h"
#include "tests/support/log_capture.h"

namespace crowdpull::app {
namespace {

using engine::testing::LogCapture;
using engine::testing::LoopbackEar;
using engine::testing::PeakOf;
using engine::testing::TempDataDir;

// A launch of the game on the data folder: its world, in the scene "Main", heard through a
// loopback device.
struct Launch {
  explicit Launch(const std::filesystem::path& dir)
      : world(NewGameWorld({.dataDir = dir})), ear(*world) {
    world->LoadScene("Main");
    for (int i = 0; i < 3; ++i) world->Step(1 / 60.0f);
  }
  ~Launch() { world->Quit(); }

  // How loud `sfx` comes out, once the device's gain has settled.
  float Loudness(Sfx sfx) {
    ear.Render(6000);
    PlaySfx(sfx);
    return PeakOf(ear.Render(9600));
  }
  SoundToggle* toggle() { return world->FindObjectOfType<SoundToggle>(true); }

  std::unique_ptr<engine::World> world;
  LoopbackEar ear;
};

nlohmann::json Prefs(const TempDataDir& dir) {
  std::ifstream in(dir / "prefs.json");
  return nlohmann::json::parse(in);
}

TEST(SoundSwitch, SilencesEverythingAtOnceAndSurvivesARelaunch) {
  TempDataDir dir;
  {
    Launch game(dir.path());
    if (!game.ear.ready()) GTEST_SKIP() << "OpenAL has no loopback device here";
    EXPECT_GT(game.Loudness(Sfx::Sting), 0.2f);  // on by default
    ASSERT_NE(game.toggle(), nullptr);
    game.toggle()->Toggle();
    EXPECT_FALSE(sound::IsOn());
    EXPECT_EQ(game.Loudness(Sfx::Cheer), 0.0f);
  }
  EXPECT_EQ(Prefs(dir)["IsSound"], 0);
  EXPECT_FALSE(Prefs(dir).contains("IsVibration"));  // vibration keeps its own setting
  {
    Launch game(dir.path());
    EXPECT_EQ(game.Loudness(Sfx::Sting), 0.0f);
    game.toggle()->Toggle();
    EXPECT_GT(game.Loudness(Sfx::Sting), 0.2f);
  }
  EXPECT_EQ(Prefs(dir)["IsSound"], 1);
}

// A stored switch that is not 1 or 0 is reported, plays sound, and stays in the file as it was.
TEST(SoundSwitch, AStoredValueOfTheWrongKindKeepsSoundOnAndIsKept) {
  for (const char* stored : {"\"loud\"", "0.5", "7"}) {
    SCOPED_TRACE(stored);
    TempDataDir dir;
    { std::ofstream(dir / "prefs.json") << "{\"IsSound\": " << stored << "}"; }
    LogCapture log;
    {
      Launch game(dir.path());
      EXPECT_EQ(engine::AudioSystem::Of(*game.world)->masterVolume(), 1);
    }
    EXPECT_EQ(log.Count(engine::LogType::Warning, {"IsSound"}), 1);
    EXPECT_EQ(Prefs(dir)["IsSound"], nlohmann::json::parse(stored));
  }
}

}  // namespace
}  // namespace crowdpull::app
