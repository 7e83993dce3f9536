#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/runner.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/openal_backend.h"
#include "game/sound/sfx.h"
#include "tests/engine/storage/test_support.h"

namespace crowdpull::app {
namespace {

// Two autoplayed levels, headless, with the sound log written: no sound device is ever asked
// for, yet every reaction of the game is logged at its moment. (With seed 68 the first level is
// lost and the second won, so both ends of a run are heard.)
TEST(SoundRun, AHeadlessRunOpensNoDeviceAndLogsEverySoundAtItsFrame) {
  engine::testing::TempDataDir dir;
  Options options;
  options.headless = true;
  options.autoplay = true;
  options.levels = 2;
  options.seed = 68;
  options.seedGiven = true;
  options.dataDir = dir.path().string();
  options.soundLog = (dir / "sounds.jsonl").string();
  struct End {
    long frame;
    bool completed;
  };
  std::vector<End> ends;
  std::set<std::string> clips;
  {
    Runner runner(options);
    runner.output = [&](const std::string& line) {
      ends.push_back({runner.framesRun(), nlohmann::json::parse(line)["result"] == "completed"});
    };
    ASSERT_EQ(runner.Run(), 0);
    for (const auto& clip : engine::AudioSystem::Of(runner.world())->clips())
      clips.insert(clip->name());
  }
  EXPECT_EQ(engine::AudioDeviceOpenAttempts(), 0);
  ASSERT_EQ(ends.size(), 2u);
  ASSERT_TRUE(!ends[0].completed && ends[1].completed)
      << "this seed no longer loses and then wins: pick one that does";

  std::map<std::string, std::vector<long>> frames;  // by sound, in order
  std::ifstream in(options.soundLog);
  for (std::string line; std::getline(in, line);) {
    const auto e = nlohmann::json::parse(line);
    EXPECT_TRUE(clips.contains(e["sound"])) << line;
    frames[e["sound"]].push_back(e["frame"]);
  }
  for (const char* sound : {"pop", "whoosh", "thud", "step", "creak", "fall"})
    EXPECT_FALSE(frames[sound].empty()) << sound;
  EXPECT_FALSE(frames["tap_bad"].empty() && frames["tap_good"].empty() &&
               frames["tap_great"].empty());

  // The sting and the cheer mark the ends of the runs, and the replay button's click comes
  // between the lost run's end and the next.
  EXPECT_EQ(frames["sting"], std::vector<long>{ends[0].frame});
  EXPECT_EQ(frames["cheer"], std::vector<long>{ends[1].frame});
  ASSERT_EQ(frames["click"].size(), 1u);
  EXPECT_GT(frames["click"][0], ends[0].frame);
  EXPECT_LT(frames["click"][0], ends[1].frame);
  // Every tap pulls the rope: a creak in the same frame.
  for (const char* tap : {"tap_bad", "tap_good", "tap_great"})
    for (long f : frames[tap])
      EXPECT_TRUE(std::count(frames["creak"].begin(), frames["creak"].end(), f)) << tap << f;
}

TEST(SoundRun, ASoundLogThatCannotBeWrittenStopsTheRunBeforeItStarts) {
  engine::testing::TempDataDir dir;
  Options options;
  options.headless = true;
  options.frames = 5;
  options.dataDir = dir.path().string();
  options.soundLog = (dir / "missing" / "sounds.jsonl").string();
  Runner runner(options);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(runner.Run(), 2);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("cannot write the sound log"), std::string::npos) << said;
  EXPECT_EQ(runner.framesRun(), 0);
}

}  // namespace
}  // namespace crowdpull::app
