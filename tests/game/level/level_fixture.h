/*
 * Gives each level test a world with the game's content registered, its own numbered data folder,
 * and process-wide state at a known start: level 1, Starting, preferences and analytics reset.
 * TearDown resets the preferences and removes the folder; the world is a member, so it is
 * destroyed after that. A subclass with its own SetUp must call this one first.
 */
#pragma once
// A world with the standard systems, the game's content and a temporary data dir, for the level
// tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/content.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/runtime/runtime.h"
#include "engine/services/analytics.h"
#include "engine/storage/data_dir.h"
#include "engine/storage/player_prefs.h"
#include "game/frame/game_controller.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_world.h"

namespace crowdpull::testing {

class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    dataDir = engine::testing::FreshScratchDir("level-" + std::to_string(counter++));
    engine::SetDataDir(dataDir);
    engine::PlayerPrefs::Reset();
    engine::Analytics::Reset();
    GameController::State = GameState::Starting;
    GameController::Level = 1;
    content::RegisterAll(world);
  }
  void TearDown() override {
    engine::PlayerPrefs::Reset();
    engine::SetDataDir({});
    // With an error code, a failed removal does not throw out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  std::filesystem::path dataDir;
  engine::testing::TestWorld world;
};

}  // namespace crowdpull::testing
