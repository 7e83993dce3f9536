// Whole autoplayed runs through the application's runner, headless.

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "tests/game/level/level_fixture.h"

namespace crowdpull::testing {
namespace {

// Plays the given number of levels from an empty data folder, so no saved level leaks in from an
// earlier run, and returns the runner's output lines. The folder is left in place for the caller
// to read and remove.
std::vector<std::string> RunHeadless(const std::filesystem::path& dataDir, unsigned seed,
                                     int levels) {
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  app::Options options;
  options.headless = true;
  options.autoplay = true;
  options.levels = levels;
  options.frames = 20000L * levels;  // a stuck player must not hang the test
  options.seed = seed;
  options.seedGiven = true;
  options.dataDir = dataDir.string();
  app::Runner runner(options);
  std::vector<std::string> lines;
  runner.output = [&](const std::string& line) { lines.push_back(line); };
  EXPECT_EQ(runner.Run(), 0);
  return lines;
}

TEST(AutoplayRun, SameSeedSameGameAndTheLevelRisesWithEachWin) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("crowdpull_level_autoplay_" + std::to_string(::getpid()));
  // Seed 6 wins its first level and loses the second.
  const std::vector<std::string> first = RunHeadless(dir, 6, 2);
  std::ifstream prefsFile(dir / "prefs.json");
  const nlohmann::json prefs = nlohmann::json::parse(prefsFile, nullptr, false);
  const std::vector<std::string> second = RunHeadless(dir, 6, 2);
  std::filesystem::remove_all(dir);

  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first, second);
  int level = 1;
  std::vector<std::string> results;
  for (const std::string& line : first) {
    SCOPED_TRACE(line);
    const nlohmann::json run = nlohmann::json::parse(line);
    EXPECT_EQ(run["level"], level);
    EXPECT_GT(run["frames"].get<int>(), 600);  // a real run, not an instant end
    results.push_back(run["result"]);
    if (run["result"] == "completed") {
      EXPECT_EQ(run["fights_won"], 3);
      EXPECT_GT(run["men"].get<int>(), 0);
      ++level;
    } else {
      EXPECT_TRUE(run["men"] == 0 || run["power"] == 0);  // the crowd was lost
    }
  }
  EXPECT_EQ(results, (std::vector<std::string>{"completed", "game_over"}));
  ASSERT_TRUE(prefs.is_object());
  EXPECT_EQ(prefs["Level"], level);

  // The score counts: the won level scores its men at the end line, the lost one starts from the
  // carried score and adds the enemies it pulled down; the game over keeps it as the best and
  // stores 0 for the next start.
  const int won = nlohmann::json::parse(first[0])["score"];
  const int lost = nlohmann::json::parse(first[1])["score"];
  EXPECT_GE(won, nlohmann::json::parse(first[0])["men"].get<int>());
  EXPECT_GT(lost, won);
  EXPECT_EQ(prefs["Best"], float(lost));
  EXPECT_EQ(prefs["Score"], 0.0);
}

}  // namespace
}  // namespace crowdpull::testing
