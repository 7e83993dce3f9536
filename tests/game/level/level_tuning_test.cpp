// The level tuning table: which row holds for a level, and "Main" building each level by it
// (the crowd's starting men, the waiting groups, the enemies' pull pace).

#include "game/level/level_tuning.h"
#include "content/main/level_table.h"
#include "engine/animation/animator.h"
#include "game/crowd/crowd_parts.h"
#include "game/crowd/group_enemy.h"
#include "game/crowd/man.h"
#include "game/crowd/player.h"
#include "game/frame/extension_data.h"
#include "game/level/level_spawner.h"
#include "tests/game/level/level_fixture.h"

namespace crowdpull::testing {
namespace {

// A row holds from its level until the next row begins: level 3 still has 16 men, level 4 gets 9,
// and 250 stays on the last row with 7. Level 0 comes before the first row and gets null.
TEST(LevelTuningRows, EachLevelTakesTheLastRowThatHasBegun) {
  LevelTuning tuning;
  tuning.rows = {{1, 16}, {4, 9}, {10, 7}};
  const struct {
    int level;
    int men;  // 0: no row
  } cases[] = {{0, 0}, {1, 16}, {3, 16}, {4, 9}, {9, 9}, {10, 7}, {250, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    const LevelTuningRow* row = tuning.RowFor(c.level);
    EXPECT_EQ(row ? row->startingMen : 0, c.men);
  }
  tuning.rows.clear();
  EXPECT_EQ(tuning.RowFor(1), nullptr);
}

class MainTuningTest : public LevelTest, public ::testing::WithParamInterface<int> {};

TEST_P(MainTuningTest, TheLevelIsBuiltWithItsRowsMenGroupsAndPullPace) {
  const int level = GetParam();
  // Stored before the scene loads, so that the level is built for it; the check on
  // GameController::Level confirms it was taken up.
  ExtensionData::Set(Data::Level, level);
  world.LoadScene("Main");
  // The spawner builds the level on the scene's first frame, not during LoadScene.
  world.Frames(2);
  ASSERT_EQ(GameController::Level, level);
  // The expected values come from the same table the game uses, so retuning its numbers does not
  // break this test; it checks that they reach the scene.
  LevelTuning probe;
  probe.rows = content::MainLevelTable();
  const LevelTuningRow* row = probe.RowFor(level);
  ASSERT_NE(row, nullptr);

  const Player* player = world.FindObjectOfType<Player>();
  ASSERT_NE(player, nullptr);
  Transform* men = player->Men();
  ASSERT_EQ(men->childCount(), row->startingMen);
  EXPECT_EQ(player->manCount, row->startingMen);
  int power = 0;
  for (int i = 0; i < men->childCount(); ++i) {
    const Man* man = men->GetChild(i)->gameObject()->GetComponent<Man>();
    ASSERT_NE(man, nullptr);
    power += man->nemehtoo;
    // Only the last child is the head. Local z grows by one per child, so it also stands furthest
    // forward, and headMan must refer to it.
    EXPECT_EQ(man->isHead, i == men->childCount() - 1);
    // One unit apart in single file, the tail last.
    if (i > 0) {
      EXPECT_NEAR(men->GetChild(i)->localPosition().z - men->GetChild(i - 1)->localPosition().z, 1,
                  1e-4f);
    }
  }
  EXPECT_EQ(player->manPower, power);
  EXPECT_EQ(player->headMan.get(), men->GetChild(men->childCount() - 1)->gameObject());

  const LevelSpawner* ls = world.FindObjectOfType<LevelSpawner>();
  EXPECT_EQ(ls->allyDrawEnd, row->allyDrawEnd);
  // The draw bound is exclusive: with allyDrawEnd 3 a group has at most two men.
  for (Transform* group : ls->addMan->children()) EXPECT_LT(group->childCount(), row->allyDrawEnd);
  int enemyMen = 0;
  for (Transform* group : ls->enemyTf->children()) {
    const GroupEnemy* g = group->gameObject()->GetComponent<GroupEnemy>();
    ASSERT_NE(g, nullptr);
    for (const Ref<SceneObject>& man : g->listOfEnemy) {
      const Animator* model = ModelAnimator(man->transform());
      ASSERT_NE(model, nullptr);
      // The pull pace shows up as the animator's speed, chosen per group by isHighLevel.
      EXPECT_FLOAT_EQ(model->speed(), g->isHighLevel ? row->strongPullPace : row->weakPullPace);
      ++enemyMen;
    }
  }
  // Without this the pace checks would pass on a level with no enemies.
  EXPECT_GT(enemyMen, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, MainTuningTest, ::testing::Values(1, 2, 5, 11, 20));

}  // namespace
}  // namespace crowdpull::testing
