// Fights that end: past a set time the stronger side's pulls grow step by step; and what a fight
// feels like with the scene's Feel: enemies pulled down score and pop, ours falling shake the
// camera.

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/crowd/camera_controller.h"
#include "game/crowd/crowd_parts.h"
#include "game/crowd/feel.h"
#include "game/crowd/man.h"
#include "tests/game/fight/fight_fixture.h"

namespace crowdpull::testing {
namespace {

class FightPressureTest : public FightTest {
 protected:
  // Into the fight against the left group, its men standing still (no enemy pulls).
  void StartStillFight(int ground = 1) {
    BuildFight(ground);
    ASSERT_TRUE(StepUntil([&] { return player->isFighting; }, 10));
    for (const Ref<SceneObject>& man : left->listOfEnemy)
      if (man)
        if (Animator* model = ModelAnimator(man->transform())) model->SetSpeed(0);
    player->fightPressureAfter = 10;
    player->fightPressureEvery = 2;
    player->fightPressureStep = 0.5f;
  }
  // Makes the fight `seconds` old with these powers.
  void Set(float seconds, int crowdPower, int groupPower) {
    player->fightStartTime = Time::time() - seconds;
    player->manPower = crowdPower;
    left->enemyPower = groupPower;
  }
};

TEST_F(FightPressureTest, OnlyTheStrongerSidesPullsGrowAndOnlyOnceTheFightDragsOn) {
  StartStillFight();
  struct Case {
    float seconds;
    int crowd, group;
    float crowdGain, groupGain;
  };
  const Case cases[] = {
      {5, 6, 4, 1, 1},      // too early for either
      {10, 6, 4, 1.5f, 1},  // the first step goes to the stronger crowd
      {13.9f, 6, 4, 2, 1},  // a second step after two more seconds
      {16.1f, 6, 4, 3, 1},  // and a third
      {12, 4, 6, 1, 2},     // the stronger group's pulls grow instead
      {12, 5, 5, 2, 1},     // at equal power the crowd counts as the stronger
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    Set(c.seconds, c.crowd, c.group);
    EXPECT_FLOAT_EQ(player->PullGain(true), c.crowdGain);
    EXPECT_FLOAT_EQ(player->PullGain(false), c.groupGain);
  }
  // Switched off, pulls keep their lengths however long the fight has gone on.
  player->fightPressureAfter = 0;
  Set(60, 6, 4);
  EXPECT_FLOAT_EQ(player->PullGain(true), 1);
  EXPECT_FLOAT_EQ(player->PullGain(false), 1);
}

TEST_F(FightPressureTest, ALatePullOfTheStrongerCrowdMovesItTwiceAsFar) {
  StartStillFight(3);  // a long strong group: one short pull drops none of its men
  auto pull = [&](float seconds) {
    Set(seconds, 50, 10);
    const float before = player->transform()->position().z;
    player->StartCoroutine(player->AllyPulling(0.5f));
    Step(30);
    return before - player->transform()->position().z;
  };
  const float early = pull(0);
  const float late = pull(12.5f);  // two steps of 0.5: gain 2
  ASSERT_GT(early, 0.05f);
  EXPECT_NEAR(late / early, 2, 1e-3f);
}

class FightFeelTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    GameController::Score = 0;
  }
  void TearDown() override {
    GameController::Score = 0;
    FightTest::TearDown();
  }
  int Pops(const std::string& text) const {
    int n = 0;
    for (Text* t : world.FindObjectsOfType<Text>()) n += t->text() == text ? 1 : 0;
    return n;
  }
};

class FightScoreTest : public FightFeelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FightScoreTest, EnemiesPulledDownScoreAndPopOnlyWithTheFeelOn) {
  const bool on = GetParam();
  if (on)
    world.CreateObject("Feel")->AddComponent<Feel>([](Feel& f) {
      f.scorePops = f.scoreCounts = true;
      f.pointsPerEnemy = 3;
    });
  BuildFight(1, 7, 4);
  ASSERT_TRUE(StepUntil([&] { return player->isFighting; }, 10));
  const int enemies = left->numberOfSpawn;
  int mostPops = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        TapNearCentre();
        mostPops = std::max(mostPops, Pops("+3"));
        return player->numberOfFightWin == 1;
      },
      30));
  EXPECT_EQ(GameController::Score, on ? 3 * enemies : 0);
  EXPECT_EQ(mostPops > 0, on);
  EXPECT_EQ(Exceptions(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(FeelOnAndOff, FightScoreTest, ::testing::Bool());

TEST_F(FightFeelTest, OurManFallingOverTheFightLineShakesTheCamera) {
  world.CreateObject("Feel")->AddComponent<Feel>([](Feel& f) { f.shakeOnFall = true; });
  SceneObject* rig = world.CreateObject("CameraRig");
  CameraController* cm = rig->AddComponent<CameraController>();
  SceneObject* camera = world.CreateObject("Main Camera", rig->transform());
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();
  BuildFight(3, 7, 4);  // a strong group: without taps our men go over the line
  ASSERT_TRUE(StepUntil([&] { return player->isFighting; }, 10));
  const int men = MenInCrowd();
  bool shook = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        shook = shook || cm->shakeOffset != Vector3();
        return MenInCrowd() < men;
      },
      30));
  // The shake begins in the frame of the fall.
  for (int i = 0; i < 3 && !shook; ++i) {
    Step();
    shook = cm->shakeOffset != Vector3();
  }
  EXPECT_TRUE(shook);
  EXPECT_EQ(Exceptions(), std::vector<std::string>{});
}

}  // namespace
}  // namespace crowdpull::testing
