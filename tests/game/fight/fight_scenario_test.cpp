// Whole rope fights on a fighting ground: contact, line-up, pulls both ways, falls, the win with
// its bridge and the run going on, and the loss.

#include "engine/physics/box_collider.h"
#include "engine/ui/text.h"
#include "game/crowd/man.h"
#include "game/crowd/player_stampede_controller.h"
#include "game/frame/run_events.h"
#include "tests/game/fight/fight_fixture.h"

namespace crowdpull::testing {
namespace {

bool Contains(const Transform* parent, const SceneObject* child) {
  return child && child->transform()->parent() == parent;
}

TEST_F(FightTest, ContactStartsOneFightLinesTheCrowdUpAndRaisesTheMeter) {
  BuildFight();
  ASSERT_TRUE(StepUntil([&] { return player->isFighting; }, 10));
  EXPECT_EQ(player->currentFightingEnemy.get(), left->go());
  EXPECT_TRUE(left->fightWithPlayer);
  EXPECT_EQ(EmojiManager::Instance()->enemyLine.get(), left->go());
  // The group now moves with the crowd; the partner stays where it is.
  EXPECT_TRUE(Contains(player->transform(), left->go()));
  EXPECT_FALSE(Contains(player->transform(), right->go()));

  Step(2);
  EXPECT_TRUE(left->isFighting);
  EXPECT_TRUE(left->setOnce);
  EXPECT_FALSE(right->go()->GetComponent<BoxCollider>()->enabled());  // no second fight there
  EXPECT_FALSE(left->groupPower->gameObject()->activeSelf());
  ASSERT_TRUE(meter()->go()->activeSelf());
  ASSERT_TRUE(player->rope);
  EXPECT_TRUE(player->rope->activeSelf());

  // The crowd stands short of its ground's fight line (z 49.5 .. 50) and the rope spans it.
  const float root = player->transform()->position().z;
  const float head = player->headMan->transform()->position().z;
  EXPECT_LT(head + 0.4f, 49.5f);
  EXPECT_GT(head, 47.5f);
  const float tail = player->transform()->GetChild(0)->GetChild(0)->position().z;
  EXPECT_NEAR(player->rope->transform()->localScale().z,
              left->lastGuy->transform()->position().z - tail + 1, 1e-3f);
  // The fall line of both groups sits at the next tile's enemy edge: 57.5 + 0.25 + 0.75.
  EXPECT_FLOAT_EQ(left->posZ, 58.5f);
  EXPECT_FLOAT_EQ(right->posZ, 58.5f);

  // Without taps the crowd stays put apart from the enemies' pulls, which move it forward.
  Step(30);
  EXPECT_GE(player->transform()->position().z, root - 1e-4f);
  EXPECT_EQ(player->currentFightingEnemy.get(), left->go());
  EXPECT_TRUE(exceptions.empty()) << exceptions.front();
}

TEST_F(FightTest, GoodTapsWinOpenTheBridgeOnTheCrowdsSideAndTheRunGoesOn) {
  BuildFight();
  ASSERT_TRUE(StepUntil([&] { return player->isFighting; }, 10));
  const int enemies = left->numberOfSpawn;
  ASSERT_GE(enemies, 1);
  ASSERT_LE(enemies, 4);

  bool fell = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        TapNearCentre();
        for (const Ref<SceneObject>& man : left->listOfEnemy)
          if (man && man->GetComponent<Man>()->fall) fell = true;
        return player->numberOfFightWin == 1;
      },
      30));
  EXPECT_TRUE(fell);
  EXPECT_FALSE(player->isFighting);
  EXPECT_EQ(left->numberOfSpawn, 0);
  EXPECT_EQ(left->enemyPower, 0);
  EXPECT_FALSE(meter()->go()->activeSelf());
  EXPECT_FALSE(player->rope);  // destroyed by the group's Wait

  // The fought group is put away and switched off.
  Step();
  EXPECT_TRUE(Contains(spawner->trashTf.get(), left->go()) || !left);
  EXPECT_FALSE(left->enabled());
  EXPECT_FALSE(left->go()->GetComponent<BoxCollider>()->enabled());

  // The crowd fought on the left (x < 5): only the left bridge grows, to 2.3 in 23 frames.
  Step(30);
  EXPECT_TRUE(fightGround->calledOnce);
  Transform* leftPiece = fightGround->leftSide->transform()->GetChild(0);
  Transform* rightPiece = fightGround->rightSide->transform()->GetChild(0);
  EXPECT_NEAR(leftPiece->localScale().x, 2.3f, 1e-3f);
  EXPECT_NEAR(leftPiece->localScale().z, 2.3f, 1e-3f);
  EXPECT_FLOAT_EQ(rightPiece->localScale().x, 0);

  // The crowd runs on, past the partner group, without a second fight.
  const float z = player->transform()->position().z;
  Step(120);
  EXPECT_GT(player->transform()->position().z, z + 15);
  EXPECT_FALSE(player->isFighting);
  EXPECT_EQ(player->numberOfFightWin, 1);
  EXPECT_TRUE(exceptions.empty()) << exceptions.front();
}

TEST_F(FightTest, WithoutTapsTheEnemiesPullTheCrowdOverItsFightLineAndItLoses) {
  RunResult result;
  bool reported = false;
  RunEvents::SetListener([&](const RunResult& r) {
    result = r;
    reported = true;
  });
  BuildFight(3);  // a strong group of 5 to 10 men against the crowd's five
  ASSERT_TRUE(StepUntil([&] { return player->isFighting; }, 10));
  const float start = player->transform()->position().z;
  const int men = MenInCrowd();

  ASSERT_TRUE(StepUntil([&] { return MenInCrowd() < men; }, 15)) << "no man fell";
  EXPECT_GT(player->transform()->position().z, start + 0.5f);  // pulled forward
  EXPECT_EQ(player->manCount, MenInCrowd());

  ASSERT_TRUE(StepUntil([&] { return reported; }, 60));
  RunEvents::SetListener(nullptr);
  EXPECT_FALSE(result.completed);
  EXPECT_EQ(player->manCount, 0);
  EXPECT_EQ(player->numberOfFightWin, 0);
  EXPECT_FALSE(meter()->go()->activeSelf());
}

}  // namespace
}  // namespace crowdpull::testing
