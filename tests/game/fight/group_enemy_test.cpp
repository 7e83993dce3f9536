// Enemy groups: their size and strength by fighting ground, their men, the fall test and the
// count-off after waitSecondAfterWin.

#include <functional>
#include <map>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/crowd/man.h"
#include "tests/game/fight/fight_fixture.h"

namespace crowdpull::testing {
namespace {

TEST_F(FightTest, GroupSizeAndStrengthFollowTheFightingGround) {
  struct Case {
    int ground;
    int weakMin, weakMax;      // 0, 0: no weak groups
    int strongMin, strongMax;  // 0, 0: no strong groups
  };
  const Case cases[] = {
      {1, 1, 4, 0, 0},  {2, 7, 9, 4, 6}, {3, 0, 0, 5, 10}, {4, 0, 0, 6, 11},
      {5, 0, 0, 6, 11}, {6, 3, 3, 0, 0},  // beyond the table: the template's three weak men
  };
  const Template* group = world.LoadResource("Main/GroupEnemy");
  for (const Case& c : cases) {
    spawner->numberOfEnemySpawn = c.ground;
    std::map<bool, std::pair<int, int>> seen;  // strong -> (min, max)
    for (uint32_t seed = 1; seed <= 80; ++seed) {
      Random::InitState(seed);
      SceneObject* object = Instantiate(*group, Vector3(2.5f, 0, 59), Quaternion::identity());
      GroupEnemy* g = object->GetComponent<GroupEnemy>();
      g->Go();
      const int n = g->numberOfSpawn;
      auto [it, fresh] = seen.try_emplace(g->isHighLevel, n, n);
      it->second = {std::min(it->second.first, n), std::max(it->second.second, n)};

      EXPECT_EQ(g->powerNum, g->isHighLevel ? 2 : 1);
      EXPECT_EQ(object->tag(), g->isHighLevel ? "enemyHigh" : "enemyLow");
      EXPECT_EQ(g->enemyPower, n * g->powerNum);
      EXPECT_EQ(g->groupPower->text(), std::to_string(g->enemyPower));
      ASSERT_EQ(int(g->listOfEnemy.size()), n);
      ASSERT_EQ(object->transform()->childCount(), n + 1);  // child 0 is the label
      EXPECT_EQ(object->transform()->GetChild(0)->gameObject()->name(), "Canvas");
      for (int i = 0; i < n; ++i) {
        Transform* man = g->listOfEnemy[size_t(i)]->transform();
        EXPECT_EQ(man->parent(), object->transform());
        EXPECT_TRUE(man->gameObject()->GetComponent<Man>()->isEnemy);
        EXPECT_TRUE(Vector3::Distance(man->position(), Vector3(2.5f, 0, 59 + 1.5f * float(i))) <
                    1e-4f);
        EXPECT_NEAR(man->eulerAngles().y, 180, 1e-3f);
      }
      EXPECT_EQ(g->lastGuy.get(), g->listOfEnemy.back().get());
      EXPECT_FLOAT_EQ(g->waitSecond, 0);  // no crowd in this scene
      world.DestroyImmediate(object);
    }
    if (c.weakMax > 0) {
      ASSERT_TRUE(seen.contains(false)) << "ground " << c.ground;
      EXPECT_EQ(seen[false], std::make_pair(c.weakMin, c.weakMax)) << "ground " << c.ground;
    } else {
      EXPECT_FALSE(seen.contains(false)) << "ground " << c.ground;
    }
    if (c.strongMax > 0) {
      ASSERT_TRUE(seen.contains(true)) << "ground " << c.ground;
      EXPECT_EQ(seen[true], std::make_pair(c.strongMin, c.strongMax)) << "ground " << c.ground;
    } else {
      EXPECT_FALSE(seen.contains(true)) << "ground " << c.ground;
    }
  }
}

TEST_F(FightTest, AManOverTheFallLineFallsOnceAndIsCountedOffAfterTheWait) {
  BuildFight(3);  // strong men: power 2 each
  ASSERT_TRUE(left->isHighLevel);
  EXPECT_FLOAT_EQ(left->waitSecond, player->waitSecondAfterWin);
  const int men = left->numberOfSpawn;
  const int power = left->enemyPower;
  ASSERT_EQ(power, 2 * men);
  Step();  // first frame: fall line at the group's z - 1
  EXPECT_FLOAT_EQ(left->posZ, 58);

  SceneObject* first = left->listOfEnemy.front().get();
  left->posZ = 59.2f;  // behind the first man only
  left->CheckPos(first);
  left->CheckPos(left->listOfEnemy[1].get());
  left->CheckPos(first);  // a second test has no effect
  EXPECT_TRUE(first->GetComponent<Man>()->fall);
  EXPECT_FALSE(left->listOfEnemy[1]->GetComponent<Man>()->fall);
  EXPECT_EQ(first->transform()->parent(), nullptr);  // left the group at once
  // His emoji canvas shows the falling face and stays up.
  Transform* canvas = first->transform()->Find("Canvas");
  ASSERT_TRUE(canvas);
  EXPECT_TRUE(canvas->gameObject()->activeSelf());
  EXPECT_EQ(canvas->GetChild(0)->gameObject()->GetComponent<Image>()->sprite,
            content::EmojiSprites()[0]);
  const Vector3 at = first->transform()->position();
  Step();  // the animator takes the play at its next update
  EXPECT_EQ(
      first->transform()->GetChild(0)->gameObject()->GetComponent<Animator>()->currentStateName(),
      "die");

  Step(int(player->waitSecondAfterWin / kFrame) - 3);
  EXPECT_EQ(left->enemyPower, power);  // not yet counted off
  Step(4);
  EXPECT_EQ(left->enemyPower, power - 2);
  EXPECT_EQ(left->numberOfSpawn, men - 1);
  EXPECT_EQ(left->groupPower->text(), std::to_string(power - 2));
  EXPECT_TRUE(canvas->gameObject()->activeSelf());
  EXPECT_LT(first->transform()->position().y, at.y - 1);  // dropping

  ASSERT_TRUE(StepUntil([&] { return !left->listOfEnemy.front(); }, 1.5f));
  // A group that is not being fought does not end any fight when it empties.
  for (size_t i = 1; i < left->listOfEnemy.size(); ++i) left->RemoveMan();
  EXPECT_EQ(left->numberOfSpawn, 0);
  EXPECT_FALSE(left->CanvasObject()->activeSelf());
  Step(2);
  EXPECT_EQ(player->numberOfFightWin, 0);
  EXPECT_EQ(Exceptions(), std::vector<std::string>{});
}

TEST_F(FightTest, GroupStopsPullingOutsideThePlayingState) {
  BuildFight();
  ASSERT_TRUE(StepUntil([&] { return player->isFighting; }, 10));
  Step(2);
  Animator* model =
      left->listOfEnemy.front()->transform()->GetChild(0)->gameObject()->GetComponent<Animator>();
  EXPECT_TRUE(model->GetBool("isPulling"));
  GameController::State = GameState::Pause;
  Step();
  EXPECT_FALSE(model->GetBool("isPulling"));
  GameController::State = GameState::Playing;
}

// The power label holds its first world position while the group or the label is moved, and
// follows a new target.
TEST_F(FightTest, PowerLabelHoldsItsPlaceWhateverMovesIt) {
  BuildFight();
  Step();
  Transform* label = left->groupPower->transform();
  Transform* group = left->transform();
  auto near = [](const Vector3& a, const Vector3& b) { return Vector3::Distance(a, b) < 1e-4f; };
  const Vector3 start = left->initialPosText;
  EXPECT_TRUE(near(label->position(), start));

  const std::function<void()> moves[] = {
      [&] { group->SetPosition(group->position() + Vector3(2, 0, 0)); },
      [&] { group->SetEulerAngles(Vector3(0, 30, 0)); },
      [&] { label->SetLocalPosition(label->localPosition() + Vector3(0, 1, 0)); },
      [&] { label->SetParent(nullptr, true); },
      [&] { left->initialPosText = start + Vector3(0, 0, 3); },
  };
  for (size_t i = 0; i < std::size(moves); ++i) {
    SCOPED_TRACE(i);
    moves[i]();
    Step();
    EXPECT_TRUE(near(label->position(), left->initialPosText));
    Step(2);  // and stays there
    EXPECT_TRUE(near(label->position(), left->initialPosText));
  }
}

}  // namespace
}  // namespace crowdpull::testing
