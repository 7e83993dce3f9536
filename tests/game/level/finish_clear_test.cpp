// The obstacle beyond the end line (the last fighting ground's slot lies past it) swings until the
// crowd reaches the line, and is put away then, so none strikes among the cheering men.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/autoplay.h"
#include "app/runner.h"
#include "game/crowd/a_crowd.h"
#include "game/crowd/player_stampede_controller.h"
#include "game/level/level_spawner.h"

namespace crowdpull::testing {
namespace {

TEST(FinishClear, ObstaclesBeyondTheEndLineGoWhenTheCrowdArrives) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("crowdpull_finish_clear_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  app::Options options;
  options.headless = true;
  options.levels = 1;
  options.frames = 20000;
  options.seed = 6;  // completes its first level
  options.seedGiven = true;
  options.dataDir = dir.string();
  app::Runner runner(options);
  app::Autoplay player(options.seed);
  // Obstacles beyond the line while the crowd runs, and still active ones a moment after it
  // arrived.
  int beyondWhileRunning = 0, activeAfterArrival = -1;
  long arrivedAt = -1;
  runner.beforeFrame = [&](engine::World& world, engine::InputState& input) {
    const LevelSpawner* spawner = world.activeSceneName() == "Main" ? A::LS() : nullptr;
    const auto* runnerCtl = world.FindObjectOfType<PlayerStampedeController>();
    if (spawner && spawner->obsTf && spawner->endingLine && runnerCtl) {
      const float lineZ = spawner->endingLine->transform()->position().z;
      int beyond = 0;
      for (Transform* o : spawner->obsTf->children())
        beyond += o->position().z > lineZ && o->gameObject()->activeSelf();
      if (!runnerCtl->Victory) {
        beyondWhileRunning = std::max(beyondWhileRunning, beyond);
      } else if (arrivedAt < 0) {
        arrivedAt = runner.framesRun();
      } else if (runner.framesRun() == arrivedAt + 2) {
        activeAfterArrival = beyond;
      }
    }
    player.BeforeFrame(world, input);
  };
  runner.output = [](const std::string&) {};
  ASSERT_EQ(runner.Run(), 0);
  std::filesystem::remove_all(dir);
  EXPECT_GT(beyondWhileRunning, 0);
  ASSERT_GE(arrivedAt, 0) << "the crowd never reached the end line";
  EXPECT_EQ(activeAfterArrival, 0);
}

}  // namespace
}  // namespace crowdpull::testing
