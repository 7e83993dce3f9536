#pragma once
// A world with its own empty data folder, stored settings and services reset around each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/services/analytics.h"
#include "engine/services/social_sdk.h"
#include "engine/services/vibrator.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/data_dir.h"
#include "game/frame/game_controller.h"
#include "game/frame/process_state.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_world.h"

namespace crowdpull::testing {

inline std::filesystem::path FreshDataDir() {
  static int counter = 0;
  return engine::testing::FreshScratchDir("frame-" + std::to_string(counter++));
}

// What a fresh launch finds of the state that is one per process.
inline void ResetProcessState() { crowdpull::ResetProcessState(); }

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir = FreshDataDir();
    engine::SetDataDir(dataDir);
    ResetProcessState();
  }
  void TearDown() override {
    ResetProcessState();
    engine::SetDataDir({});
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }
  void Frames(engine::World& w, int n) { engine::testing::StepFrames(w, n); }
  // The analytics events as "Status name[ score]" lines.
  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    std::ifstream in(dataDir / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) events.push_back(line);
    return events;
  }

  std::filesystem::path dataDir;
};

}  // namespace crowdpull::testing
