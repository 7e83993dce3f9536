#pragma once
// A fighting ground for the fight tests, built from the game's own templates: the player's crowd
// (five men, power 5) with its tap meter and emoji manager, a fighting ground at z 0 followed by
// the next tile at z 57.5, and the enemy pair standing 1.5 into that tile at x 2.5 and 7.5. The
// crowd's head runs at x 4 unless told otherwise, into the left group.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/main/crowd_templates.h"
#include "content/main/fight_templates.h"
#include "content/main/ground_template.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_dir.h"
#include "game/crowd/emoji_manager.h"
#include "game/crowd/ground.h"
#include "game/crowd/group_enemy.h"
#include "game/crowd/player.h"
#include "game/crowd/tap_controller.h"
#include "game/frame/game_controller.h"
#include "game/level/level_spawner.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_world.h"

namespace crowdpull::testing {

using namespace engine;

class FightTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override;
  void TearDown() override;

  // The scene of the class comment; `ground` is the fighting ground's number (sizes the pair),
  // `crowdX` the crowd's x (left of 5 it meets the left group, right of 5 the right one).
  void BuildFight(int ground = 1, uint32_t seed = 7, float crowdX = 4);

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  // Steps until `done` holds or `seconds` of game time have passed; true when it held.
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < int(seconds / kFrame); ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  // A tap: pointer down this frame, up the next.
  void Tap() {
    world.input().QueuePointer(PointerAction::Down, 270, 300);
    Step();
    world.input().QueuePointer(PointerAction::Up, 270, 300);
    Step();
  }
  // Taps whenever the meter accepts one and its pointer is within `band` (a fraction of the
  // half swing) of the centre.
  void TapNearCentre(float band = 0.15f) {
    TapController* tap = meter();
    if (!tap || !tap->go()->activeInHierarchy() || tap->tttt) return;
    if (std::fabs(tap->pointer->transform()->position().x - tap->initialPos) <= band * tap->dis)
      Tap();
  }

  TapController* meter() const {
    return player && player->tapManager ? player->tapManager->GetComponent<TapController>()
                                        : nullptr;
  }
  int MenInCrowd() const { return player->transform()->GetChild(0)->childCount(); }

  engine::testing::TestWorld world;
  std::filesystem::path dataDir;
  Player* player = nullptr;
  Ground* fightGround = nullptr;
  Ground* nextGround = nullptr;
  GroupEnemy* left = nullptr;
  GroupEnemy* right = nullptr;
  LevelSpawner* spawner = nullptr;
  // The errors raised inside callbacks while the test ran, as "where: message".
  std::vector<std::string> Exceptions() const {
    std::vector<std::string> found;
    for (const auto& e : log_.Of(LogType::Exception)) found.push_back(e.where + ": " + e.message);
    return found;
  }

 private:
  engine::testing::LogCapture log_;
};

}  // namespace crowdpull::testing
