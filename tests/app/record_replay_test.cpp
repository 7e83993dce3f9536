// --record: a played session written as a script replays headless to the same game, frame for
// frame; a launch without --seed plays a drawn seed and a headless one seed 0.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "game/crowd/a_crowd.h"
#include "game/crowd/player.h"
#include "game/frame/game_controller.h"
#include "tests/support/scratch_dir.h"

namespace crowdpull::app {
namespace {

std::filesystem::path FreshDir(const std::string& name) {
  return engine::testing::FreshScratchDir("record-" + name);
}

// One line per frame once the crowd has started (the game state is a static that holds the last
// run's value until then): the game state, where the crowd is and what it holds.
std::string FrameState(long frame) {
  const Player* p = A::Player();
  if (!p || !p->headMan) return std::to_string(frame);
  std::ostringstream out;
  const Vector3 at = p->transform()->position();
  out << frame << " state " << int(GameController::State) << " root " << at.x << "," << at.y << ","
      << at.z << " men " << p->manCount << " power " << p->manPower;
  if (const SceneObject* head = p->headMan.get())
    out << " head " << head->transform()->position().x;
  return out.str();
}

std::vector<std::string> Play(Options options, unsigned* seed = nullptr) {
  std::vector<std::string> trace;
  Runner runner(options);
  runner.beforeFrame = [&](engine::World&, engine::InputState&) {
    trace.push_back(FrameState(runner.framesRun()));
  };
  runner.output = [](const std::string&) {};
  EXPECT_EQ(runner.Run(), 0);
  if (seed) *seed = runner.seed();
  return trace;
}

TEST(RecordReplay, AScriptedOffscreenSessionReplaysHeadlessFrameForFrame) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const auto dir = FreshDir("session");
  // Start, steer right and left, let go.
  std::ofstream(dir / "input.jsonl")
      << "{\"frame\": 20, \"pointer\": \"down\", \"x\": 270, \"y\": 480}\n"
         "{\"frame\": 40, \"pointer\": \"move\", \"x\": 330, \"y\": 480}\n"
         "{\"frame\": 70, \"pointer\": \"move\", \"x\": 200, \"y\": 480}\n"
         "{\"frame\": 100, \"pointer\": \"up\", \"x\": 200, \"y\": 480}\n";
  Options played;  // a played launch: real frame times, a drawn seed
  played.frames = 150;
  played.script = (dir / "input.jsonl").string();
  played.record = (dir / "session.jsonl").string();
  played.dataDir = (dir / "played").string();
  unsigned seed = 0;
  const std::vector<std::string> live = Play(played, &seed);

  std::ifstream in(dir / "session.jsonl");
  std::string header, line;
  std::getline(in, header);
  EXPECT_EQ(header.find("seed " + std::to_string(seed) + ","), header.find("seed "));
  int steps = 0, realSteps = 0, pointers = 0;
  std::string last;
  while (std::getline(in, line)) {
    std::smatch m;
    if (std::regex_search(line, m, std::regex("\"step\": ([0-9.e-]+)"))) {
      ++steps;
      realSteps += std::stof(m[1]) != 1.0f / 60.0f;
    }
    pointers += line.find("\"pointer\"") != std::string::npos;
    last = line;
  }
  EXPECT_EQ(steps, 150);
  EXPECT_EQ(pointers, 4);
  EXPECT_NE(last.find("--frames 150"), std::string::npos) << last;
#if CROWDPULL_HAS_PLATFORM
  // Paced frames take the time they take, not the fixed headless step.
  EXPECT_GT(realSteps, 0);
#endif

  Options replay;
  replay.headless = true;
  replay.seed = seed;
  replay.seedGiven = true;
  replay.frames = 150;
  replay.script = played.record;
  replay.dataDir = (dir / "replay").string();
  const std::vector<std::string> replayed = Play(replay);
  ASSERT_EQ(replayed.size(), live.size());
  for (size_t i = 0; i < live.size(); ++i)
    ASSERT_EQ(replayed[i], live[i]) << "the replay parts from the session at frame " << i;
  std::filesystem::remove_all(dir);
}

TEST(RecordReplay, AnUnwritableRecordingStopsBeforeAnythingRuns) {
  const auto dir = FreshDir("unwritable");
  for (const auto& target : {dir / "missing" / "session.jsonl", dir}) {
    Options options;
    options.headless = true;
    options.frames = 10;
    options.record = target.string();
    options.dataDir = (dir / "data").string();
    Runner runner(options);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runner.Run(), 2) << target;
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("cannot record to '" + target.string() + "'"), std::string::npos)
        << message;
    EXPECT_EQ(runner.framesRun(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "data"));  // no settings touched
  }
  std::filesystem::remove_all(dir);
}

TEST(RecordReplay, OnlyAPlayedLaunchDrawsItsSeed) {
  Options headless;
  headless.headless = true;
  EXPECT_EQ(Runner(headless).seed(), 0u);
  Options given;
  given.seed = 42;
  given.seedGiven = true;
  EXPECT_EQ(Runner(given).seed(), 42u);
  // Two played launches draw two seeds (equal only once in 2^32).
  EXPECT_NE(Runner(Options{}).seed(), Runner(Options{}).seed());
}

}  // namespace
}  // namespace crowdpull::app
