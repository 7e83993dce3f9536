/*
 * Prepares the world that the fight tests run in and, on request, a whole fighting scene. SetUp
 * gives the test its own data directory, registers the templates and runs the game controller's
 * first frame before it sets the state to Playing. BuildFight is a separate call for tests that
 * need a fight; it hangs tiles and groups under the spawner's containers, so it depends on SetUp,
 * and leaves the player, tiles and groups in the fixture's members.
 */
#include "tests/game/fight/fight_fixture.h"

#include <unistd.h>

#include "engine/core/time.h"

namespace crowdpull::testing {

void FightTest::SetUp() {
  // The process id and test name keep tests running at the same time out of each other's files.
  dataDir = std::filesystem::temp_directory_path() /
            ("crowdpull_fight_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(dataDir);
  SetDataDir(dataDir);
  // The stand-alone scene has no level to build: the game controller's complaint is expected
  // (the log capture keeps it off stderr).
  content::RegisterCrowdTemplates(world);
  content::RegisterFightTemplates(world);
  content::RegisterGroundTemplates(world);
  world.CreateObject("GameController")->AddComponent<GameController>();
  spawner = world.CreateObject("LevelSpawner")->AddComponent<LevelSpawner>();
  world.Step(kFrame);  // the game controller's first frame: Starting, containers made
  // Has to follow the step above, whose first frame would otherwise put the state back to
  // Starting.
  GameController::State = GameState::Playing;
  log_.Clear();  // what the stand-alone scene's start logged was expected
}

void FightTest::TearDown() { std::filesystem::remove_all(dataDir); }

void FightTest::BuildFight(int ground, uint32_t seed, float crowdX) {
  // Seeded before anything is built, because the groups draw their size at random in Go; the same
  // seed gives the same fight.
  Random::InitState(seed);
  world.Construct([&] {
    SceneObject* root = Instantiate(*world.LoadResource("Main/Player"), Vector3(crowdX, 0, 0),
                                    Quaternion::identity());
    player = root->GetComponent<Player>();
    player->tapManager = Instantiate(*world.LoadResource("Main/TapMeter"));
    root->AddComponent<EmojiManager>([](EmojiManager& e) { e.images = content::EmojiSprites(); });

    const Template* tile = world.LoadResource("Main/Ground");
    fightGround =
        Instantiate(*tile, Vector3(5, 0, 0), Quaternion::identity(), spawner->planeTf.get())
            ->GetComponent<Ground>();
    fightGround->isFightingGround = true;
    fightGround->indGround = 1;
    nextGround =
        Instantiate(*tile, Vector3(5, 0, 57.5f), Quaternion::identity(), spawner->planeTf.get())
            ->GetComponent<Ground>();

    // Set before the groups are made: Go reads it to choose their size and strength.
    spawner->numberOfEnemySpawn = ground;
    const Template* group = world.LoadResource("Main/GroupEnemy");
    auto make = [&](float x) {
      auto* g =
          Instantiate(*group, Vector3(x, 0, 59), Quaternion::identity(), spawner->enemyTf.get())
              ->GetComponent<GroupEnemy>();
      g->Go();
      return g;
    };
    left = make(2.5f);
    right = make(7.5f);
    // The partners can be linked only once both groups exist.
    left->isPair = right->isPair = true;
    left->pairGroup = right->go();
    right->pairGroup = left->go();
  });
}

}  // namespace crowdpull::testing
