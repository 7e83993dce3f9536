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
  EXPECT_EQ(Exceptions(), std::vector<std::string>{});
}

// The crowd meets the left group from x 4 and the right group from x 6.
class WinningFightTest : public FightTest, public ::testing::WithParamInterface<float> {};

TEST_P(WinningFightTest, GoodTapsWinOpenTheBridgeOnTheCrowdsSideAndTheRunGoesOn) {
  const bool onRight = GetParam() > 5;
  BuildFight(1, 7, GetParam());
  GroupEnemy* fought = onRight ? right : left;
  GroupEnemy* partner = onRight ? left : right;
  ASSERT_TRUE(StepUntil([&] { return player->isFighting; }, 10));
  ASSERT_EQ(player->currentFightingEnemy.get(), fought->go());
  const int enemies = fought->numberOfSpawn;
  ASSERT_GE(enemies, 1);
  ASSERT_LE(enemies, 4);

  bool fell = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        TapNearCentre();
        for (const Ref<SceneObject>& man : fought->listOfEnemy)
          if (man && man->GetComponent<Man>()->fall) fell = true;
        return player->numberOfFightWin == 1;
      },
      30));
  EXPECT_TRUE(fell);
  EXPECT_FALSE(player->isFighting);
  EXPECT_EQ(fought->numberOfSpawn, 0);
  EXPECT_EQ(fought->enemyPower, 0);
  EXPECT_FALSE(meter()->go()->activeSelf());
  EXPECT_FALSE(player->rope);  // destroyed by the group's Wait

  // The fought group is put away and switched off.
  Step();
  EXPECT_TRUE(Contains(spawner->trashTf.get(), fought->go()));
  EXPECT_FALSE(fought->enabled());
  EXPECT_FALSE(fought->go()->GetComponent<BoxCollider>()->enabled());
  EXPECT_FALSE(partner->go()->GetComponent<BoxCollider>()->enabled());
  EXPECT_EQ(player->fightInRight, onRight);

  // Only the bridge on the crowd's side grows, to 2.3 in 23 frames.
  Step(30);
  EXPECT_TRUE(fightGround->calledOnce);
  Transform* open = (onRight ? fightGround->rightSide : fightGround->leftSide)->transform();
  Transform* shut = (onRight ? fightGround->leftSide : fightGround->rightSide)->transform();
  EXPECT_NEAR(open->GetChild(0)->localScale().x, 2.3f, 1e-3f);
  EXPECT_NEAR(open->GetChild(0)->localScale().z, 2.3f, 1e-3f);
  EXPECT_FLOAT_EQ(shut->GetChild(0)->localScale().x, 0);

  // The crowd runs on, past the partner group, without a second fight.
  const float z = player->transform()->position().z;
  Step(120);
  EXPECT_GT(player->transform()->position().z, z + 15);
  EXPECT_FALSE(player->isFighting);
  EXPECT_EQ(player->numberOfFightWin, 1);
  EXPECT_EQ(Exceptions(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(LeftAndRight, WinningFightTest, ::testing::Values(4.0f, 6.0f));

// Against a stronger group (power 10 to 20 against the crowd's 5) the enemies' pulls win when
// the player does not tap, or taps only near the meter's ends (which then pulls nothing).
class LosingFightTest : public FightTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LosingFightTest, TheEnemiesPullTheCrowdOverItsFightLineAndItLoses) {
  const bool tapNearEnds = GetParam();
  RunResult result;
  bool reported = false;
  RunEvents::SetListener([&](const RunResult& r) {
    result = r;
    reported = true;
  });
  BuildFight(3);
  ASSERT_TRUE(StepUntil([&] { return player->isFighting; }, 10));
  const float start = player->transform()->position().z;
  const int men = MenInCrowd();
  const int enemies = left->numberOfSpawn;
  int taps = 0;
  auto play = [&] {
    TapController* tap = meter();
    if (!tapNearEnds || !tap->go()->activeSelf() || tap->tttt) return;
    if (std::fabs(tap->pointer->transform()->position().x - tap->initialPos) > 0.7f * tap->dis) {
      Tap();
      ++taps;
    }
  };

  ASSERT_TRUE(StepUntil(
      [&] {
        play();
        return MenInCrowd() < men;
      },
      15))
      << "no man fell";
  EXPECT_GT(player->transform()->position().z, start + 0.5f);  // pulled forward
  EXPECT_EQ(player->manCount, MenInCrowd());

  ASSERT_TRUE(StepUntil(
      [&] {
        play();
        return reported;
      },
      60));
  RunEvents::SetListener(nullptr);
  EXPECT_FALSE(result.completed);
  EXPECT_EQ(player->manCount, 0);
  EXPECT_EQ(player->numberOfFightWin, 0);
  EXPECT_EQ(left->numberOfSpawn, enemies);  // not one enemy fell
  EXPECT_FALSE(meter()->go()->activeSelf());
  if (tapNearEnds) {
    EXPECT_GE(taps, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(NoTapsOrTapsNearTheEnds, LosingFightTest, ::testing::Bool());

}  // namespace
}  // namespace crowdpull::testing
