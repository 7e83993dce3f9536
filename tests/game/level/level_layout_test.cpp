// The seven-tile level as the spawner builds it from the game's own templates.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/physics/box_collider.h"
#include "game/crowd/gate.h"
#include "game/crowd/ground.h"
#include "game/crowd/group_enemy.h"
#include "game/crowd/obstacle_manager.h"
#include "game/level/level_spawner.h"
#include "tests/game/level/level_fixture.h"

namespace crowdpull::testing {
namespace {

using engine::Vector3;

// The depths of the slots of the running stretches and of the fighting grounds' obstacles.
const std::vector<float> kRunningSlots{45, 60, 80, 152.5f, 167.5f, 187.5f, 260, 275, 295};
const std::set<float> kLastSlots{80, 187.5f, 295};  // never an obstacle
const std::vector<float> kFightObstacles{132.5f, 240, 347.5f};

bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

class LevelLayoutTest : public LevelTest {
 protected:
  LevelSpawner* Build(unsigned seed) {
    engine::Random::InitState(seed);
    SceneObject* object = world.Instantiate(*world.LoadResource("Main/LevelSpawner"));
    LevelSpawner* ls = object->GetComponent<LevelSpawner>();
    ls->numberOfGroundToSpawn = 7;
    ls->LoadLevel();
    return ls;
  }

 public:
  // The slot a depth belongs to; -1 when none.
  static float SlotOf(float z) {
    for (float s : kRunningSlots)
      if (z >= s - 1e-3f && z <= s + 15 + 1e-3f) return s;
    return -1;
  }
};

TEST_F(LevelLayoutTest, TilesFightsStairAndEndLineStandAtTheirSpacings) {
  LevelSpawner* ls = Build(7);
  const std::vector<Vector3> tiles{{5, 0, -5},  {5, 0, 45},  {5, 0, 102.5f}, {5, 0, 152.5f},
                                   {5, 0, 210}, {5, 5, 260}, {5, 5, 317.5f}};
  ASSERT_EQ(ls->planeTf->childCount(), 7);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    SceneObject* tile = ls->planeTf->GetChild(i)->gameObject();
    EXPECT_EQ(tile->transform()->position(), tiles[size_t(i)]);
    const Ground* g = tile->GetComponent<Ground>();
    ASSERT_NE(g, nullptr);
    const bool fight = i == 1 || i == 3 || i == 5;
    EXPECT_EQ(g->isFightingGround, fight);
    EXPECT_EQ(g->indGround, fight ? (i + 1) / 2 : 0);
    EXPECT_EQ(tile->transform()->Find("TestStair")->gameObject()->activeSelf(), i == 4);
    EXPECT_EQ(tile->transform()->GetChild(0)->gameObject()->activeSelf(), i == 6);
  }
  EXPECT_EQ(ls->endingLine.get(), ls->planeTf->GetChild(6)->GetChild(0)->gameObject());
  EXPECT_EQ(ls->numberOfEnemySpawn, 3);
  EXPECT_FLOAT_EQ(ls->posY, 5);

  // Enemy pairs: left and right of each fighting ground, spawn orders 1 to 6.
  const std::vector<Vector3> groups{{2.5f, 0, 104},    {7.5f, 0, 104}, {2.5f, 0, 211.5f},
                                    {7.5f, 0, 211.5f}, {2.5f, 5, 319}, {7.5f, 5, 319}};
  ASSERT_EQ(ls->enemyTf->childCount(), 6);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    SceneObject* group = ls->enemyTf->GetChild(i)->gameObject();
    EXPECT_EQ(group->transform()->position(), groups[size_t(i)]);
    const GroupEnemy* ge = group->GetComponent<GroupEnemy>();
    EXPECT_EQ(ge->spawnOrder, i + 1);
    EXPECT_TRUE(ge->isPair);
    EXPECT_EQ(ge->pairGroup.get(), ls->enemyTf->GetChild(i ^ 1)->gameObject());
  }
  EXPECT_EQ(ls->enemyCounter, 6);
  // The containers are roots of the scene, in their order of creation.
  std::vector<std::string> names;
  for (Transform* t : {ls->gateTf.get(), ls->planeTf.get(), ls->enemyTf.get(), ls->trashTf.get(),
                       ls->addMan.get(), ls->obsTf.get()}) {
    EXPECT_EQ(t->parent(), nullptr);
    names.push_back(t->gameObject()->name());
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{"Gates", "Planes", "Enemy", "Trash", "AddMan", "Obstacles"}));
}

// What a level's checks have seen: the things found in each running slot, and how often each
// kind of content turned up.
struct LayoutTally {
  std::map<float, int> filled;  // slot -> things found in it
  int rows = 0, allyGroups = 0, twoAllies = 0, obstaclesOnRuns = 0;
};

// Obstacles stand at x 14, y 3; on the running stretches in a slot that is not a stretch's
// last, and exactly one on each fighting ground.
void CheckObstacles(const LevelSpawner& ls, LayoutTally& tally) {
  for (Transform* o : ls.obsTf->children()) {
    const Vector3 p = o->position();
    EXPECT_TRUE(Near(p.x, 14) && Near(p.y, 3)) << p.x << " " << p.y;
    const float expectedY = p.z > 255 ? 5.0f : 0.0f;
    EXPECT_FLOAT_EQ(o->gameObject()->GetComponent<ObstacleManager>()->posY, expectedY);
    if (std::any_of(kFightObstacles.begin(), kFightObstacles.end(),
                    [&](float z) { return Near(z, p.z); }))
      continue;
    const float slot = p.z - 5;
    ASSERT_EQ(LevelLayoutTest::SlotOf(p.z), slot) << "obstacle at " << p.z;
    EXPECT_FALSE(kLastSlots.contains(slot));
    ++tally.filled[slot];
    ++tally.obstaclesOnRuns;
  }
  for (float z : kFightObstacles)
    EXPECT_EQ(std::count_if(ls.obsTf->children().begin(), ls.obsTf->children().end(),
                            [&](Transform* o) { return Near(o->position().z, z); }),
              1);
}

// Gates come in rows of a blue and a red one at x 5 and 9.5, at the start of a running slot.
void CheckGateRows(const LevelSpawner& ls, LayoutTally& tally) {
  std::map<float, std::vector<Transform*>> gateRows;
  for (Transform* g : ls.gateTf->children()) gateRows[g->position().z].push_back(g);
  for (auto& [z, row] : gateRows) {
    ASSERT_EQ(row.size(), 2u) << "gate row at " << z;
    const float height = z > 255 ? 6.0f : 1.0f;
    std::set<float> xs;
    int blue = 0;
    for (Transform* g : row) {
      EXPECT_FLOAT_EQ(g->position().y, height);
      xs.insert(g->position().x);
      const Gate* gate = g->GetChild(0)->gameObject()->GetComponent<Gate>();
      blue += gate->powerUp;
      EXPECT_EQ(gate->powerUp, g->gameObject()->name() == "BlueGate(Clone)");
      EXPECT_GE(gate->gateInfromationOfTime, 0);
      EXPECT_LT(gate->gateInfromationOfTime, 3);
    }
    EXPECT_EQ(xs, (std::set<float>{5, 9.5f}));
    EXPECT_EQ(blue, 1);
    ASSERT_NE(LevelLayoutTest::SlotOf(z), -1.0f);
    EXPECT_TRUE(std::any_of(kRunningSlots.begin(), kRunningSlots.end(),
                            [&](float s) { return Near(s, z); }));
    ++tally.filled[z];
    ++tally.rows;
  }
}

// Ally groups are trigger volumes of men in a row (fewer than the spawner's draw bound), at x 3 and
// maybe 8.
void CheckAllyGroups(const LevelSpawner& ls, LayoutTally& tally) {
  std::map<float, std::set<float>> allyXs;
  for (Transform* group : ls.addMan->children()) {
    SceneObject* o = group->gameObject();
    const Vector3 p = group->position();
    EXPECT_EQ(o->name(), "groupAdd");
    EXPECT_EQ(o->tag(), "groupAdd");
    EXPECT_FLOAT_EQ(p.y, p.z > 255 ? 5.0f : 0.0f);
    const auto* box = o->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->size, Vector3(1.9f, 1, 0.5f));
    EXPECT_EQ(box->center, Vector3(-0.4f, 0, -0.3f));
    ASSERT_GE(group->childCount(), 1);
    ASSERT_LT(group->childCount(), ls.allyDrawEnd);
    for (int i = 0; i < group->childCount(); ++i)
      EXPECT_EQ(group->GetChild(i)->position(), p - Vector3(float(i), 0, float(i)));
    tally.twoAllies += group->childCount() >= 2;
    allyXs[p.z].insert(p.x);
    ++tally.allyGroups;
  }
  for (auto& [z, xs] : allyXs) {
    EXPECT_TRUE(xs.contains(3)) << "ally groups at " << z << " lack the one at x 3";
    EXPECT_TRUE(std::all_of(xs.begin(), xs.end(), [](float x) { return x == 3 || x == 8; }));
    ++tally.filled[z];
  }
}

// Every seed: each running slot holds exactly one thing (an obstacle, a gate row or ally
// groups), the last slot of a stretch is never an obstacle, each fighting ground's slot always
// is, and every piece stands where its kind belongs.
TEST_F(LevelLayoutTest, EverySlotHoldsOneWellFormedThing) {
  LayoutTally total;
  for (unsigned seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    for (SceneObject* root : std::vector<SceneObject*>(world.roots())) world.DestroyImmediate(root);
    const LevelSpawner* ls = Build(seed);
    LayoutTally level;
    CheckObstacles(*ls, level);
    CheckGateRows(*ls, level);
    CheckAllyGroups(*ls, level);
    for (float s : kRunningSlots) EXPECT_EQ(level.filled[s], 1) << "slot " << s;
    total.rows += level.rows;
    total.allyGroups += level.allyGroups;
    total.twoAllies += level.twoAllies;
    total.obstaclesOnRuns += level.obstaclesOnRuns;
  }
  // Over 10 levels every kind of content turns up.
  EXPECT_GT(total.rows, 0);
  EXPECT_GT(total.allyGroups, 0);
  EXPECT_GT(total.twoAllies, 0);
  EXPECT_GT(total.obstaclesOnRuns, 0);
}

TEST_F(LevelLayoutTest, TwoBuildsDifferOnlyInTheRunningStretches) {
  auto snapshot = [&](unsigned seed, bool contents) {
    for (SceneObject* root : std::vector<SceneObject*>(world.roots())) world.DestroyImmediate(root);
    LevelSpawner* ls = Build(seed);
    std::vector<Vector3> out;
    for (Transform* container : {ls->planeTf.get(), ls->enemyTf.get()})
      for (Transform* t : container->children()) out.push_back(t->position());
    if (contents)
      for (Transform* container : {ls->gateTf.get(), ls->addMan.get(), ls->obsTf.get()})
        for (Transform* t : container->children()) out.push_back(t->position());
    return out;
  };
  EXPECT_EQ(snapshot(3, false), snapshot(4, false));
  EXPECT_NE(snapshot(3, true), snapshot(4, true));
  EXPECT_EQ(snapshot(3, true), snapshot(3, true));
}

TEST_F(LevelLayoutTest, TheSceneBuildsTheLevelOnItsFirstFrameAndDropsThePreview) {
  world.LoadScene("Main");
  LevelSpawner* ls = world.FindObjectOfType<LevelSpawner>();
  ASSERT_NE(ls, nullptr);
  ASSERT_EQ(ls->transform()->childCount(), 1);  // the stand-in stretch of ground
  world.Step(1.0f / 60);
  EXPECT_EQ(GameController::State, GameState::Starting);
  EXPECT_EQ(ls->numberOfGroundToSpawn, 7);
  EXPECT_EQ(ls->planeTf->childCount(), 7);
  EXPECT_EQ(ls->transform()->childCount(), 0);
}

}  // namespace
}  // namespace crowdpull::testing
