// Ground tiles: collapsed bridges and edge decorations at the start, the fall line placed during a
// fight, tiles left behind destroyed, the fight line live only where the next fight is.

#include "engine/physics/box_collider.h"
#include "game/crowd/player_stampede_controller.h"
#include "tests/game/fight/fight_fixture.h"

namespace crowdpull::testing {
namespace {

bool Decorated(const Ref<SceneObject>& edge) {
  bool any = false;
  for (Transform* tile : edge->transform()->children())
    any = any || tile->GetChild(0)->gameObject()->activeSelf();
  return any;
}

TEST_F(FightTest, TilesStartCollapsedAndDecorateOnlyTheFightsEdges) {
  BuildFight();
  Ground* third = Instantiate(*world.LoadResource("Main/Ground"), Vector3(5, 0, 107.5f),
                              Quaternion::identity(), spawner->planeTf.get())
                      ->GetComponent<Ground>();
  Step();
  for (Ground* g : {fightGround, nextGround, third}) {
    for (const Ref<SceneObject>& side : {g->leftSide, g->rightSide})
      for (Transform* piece : side->transform()->children())
        EXPECT_TRUE(piece->localScale() == Vector3(0, 0.1f, 0));
    EXPECT_EQ(g->liners.size(), 10u);
  }
  EXPECT_TRUE(Decorated(fightGround->fallEdge));  // a fighting ground's own edge
  EXPECT_FALSE(Decorated(nextGround->fallEdge));  // a plain tile's
  EXPECT_TRUE(Decorated(nextGround->enemyEdge));  // the edge facing a fight
  EXPECT_FALSE(Decorated(third->enemyEdge));      // after a plain tile
}

TEST_F(FightTest, TheFallLineIsPlacedOnceAtTheNextTilesEnemyEdge) {
  BuildFight();
  Transform* marker = nextGround->transform()->Find("EnemyDetectLine");
  const Vector3 before = marker->position();
  ASSERT_TRUE(StepUntil([&] { return player->isFighting; }, 10));
  Step();
  EXPECT_TRUE(fightGround->usedOnce);
  EXPECT_EQ(fightGround->enemyGround.get(), nextGround->go());
  EXPECT_EQ(fightGround->enemyLine->transform(), marker);
  EXPECT_NEAR(marker->position().z, 57.75f, 1e-4f);
  EXPECT_NEAR(marker->position().y, before.y - 2, 1e-4f);
  Step(10);
  EXPECT_NEAR(marker->position().y, before.y - 2, 1e-4f);  // once only
  // A plain tile never takes part.
  EXPECT_FALSE(nextGround->usedOnce);
  EXPECT_FALSE(nextGround->calledOnce);
}

TEST_F(FightTest, OnlyTheNextFightsLineIsLiveAndTilesFarBehindAreDestroyed) {
  BuildFight();
  Step();
  auto live = [](Ground* g) { return g->colDetecter->GetComponent<BoxCollider>()->enabled(); };
  EXPECT_TRUE(live(fightGround));
  EXPECT_FALSE(live(nextGround));
  player->numberOfFightWin = 1;  // the fight of this ground is won
  Step();
  EXPECT_FALSE(live(fightGround));
  EXPECT_TRUE(fightGround->calledOnce);

  Ref<Ground> first = fightGround, second = nextGround;
  PlayerStampedeController::Instance()->readyToMove = false;  // the crowd stands where put
  player->transform()->SetPosition(Vector3(4, 0, 64.9f));
  Step();
  EXPECT_TRUE(first);
  player->transform()->SetPosition(Vector3(4, 0, 65));
  Step(2);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
}

TEST_F(FightTest, AFightingGroundStaysWhileItsFightIsOnHoweverFarTheCrowdIsPulled) {
  BuildFight();
  ASSERT_TRUE(StepUntil([&] { return player->isFighting; }, 10));
  Ref<Ground> ground = fightGround;
  // The enemies have pulled the crowd far on (a crowd that never pulls back).
  player->transform()->SetPosition(Vector3(4, 0, 80));
  Step(2);
  ASSERT_TRUE(player->isFighting);
  EXPECT_TRUE(ground);  // its fight line is still there to end the fight
  player->FinishFight(true);
  Step(2);
  EXPECT_FALSE(ground);
}

}  // namespace
}  // namespace crowdpull::testing
