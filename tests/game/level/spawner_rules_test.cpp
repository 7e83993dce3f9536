// The spawner's rules on small stand-in templates: the order of its random draws, the obstacle
// choice and the level-index rule.

#include <vector>

#include "engine/core/random.h"
#include "game/crowd/gate.h"
#include "game/crowd/obstacle_manager.h"
#include "game/frame/extension_data.h"
#include "game/frame/extension_type_cast.h"
#include "game/level/level_spawner.h"
#include "tests/game/level/level_fixture.h"

namespace crowdpull::testing {
namespace {

using engine::Random;
using engine::Vector3;

// Compares two strings in one notation: Expected() replays the draws for a seed, and Placed()
// reads the objects the spawner made. A change to the order or number of the spawner's draws needs
// the same change in Expected().
class SpawnerRulesTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // The Gate sits on a child, since Placed() looks for it on the root's first child.
    auto gate = [](SceneObject& root) {
      engine::World::Current().CreateObject("Door", root.transform())->AddComponent<Gate>();
    };
    auto plain = [](SceneObject&) {};
    auto obstacle = [](SceneObject& root) { root.AddComponent<ObstacleManager>(); };
    // Placed() picks single characters out of the clones' names: "O1(Clone)" gives 1 and
    // "AllyB(Clone)" gives B. New template names must keep those positions.
    blue = world.RegisterTemplate("Test/Blue", gate);
    red = world.RegisterTemplate("Test/Red", gate);
    allies = {world.RegisterTemplate("Test/AllyA", plain),
              world.RegisterTemplate("Test/AllyB", plain)};
    obstacles = {world.RegisterTemplate("Test/O0", obstacle),
                 world.RegisterTemplate("Test/O1", obstacle),
                 world.RegisterTemplate("Test/O2", obstacle)};
    ls = world.CreateObject("LevelSpawner")->AddComponent<LevelSpawner>([&](LevelSpawner& s) {
      s.blueGateTemplate = blue;
      s.RedGateTemplate = red;
      s.listOfAddAlly = allies;
      s.obstacles = obstacles;
    });
    // The tests here call the placement methods directly, without LoadLevel(), so the containers
    // are made by hand.
    ls->gateTf = world.CreateObject("Gates")->transform();
    ls->addMan = world.CreateObject("AddMan")->transform();
    ls->obsTf = world.CreateObject("Obstacles")->transform();
  }

  // What one slot should hold, read off a copy of the random sequence in the documented order:
  // r; then an obstacle index, or a and b and either two gate draws or, per ally group, the
  // bound before every ally and each ally's index, with a coin flip for the second group.
  std::string Expected(unsigned seed, float z, bool tempBool, bool fighting, bool nextFight) {
    Random::InitState(seed);
    std::string out, gates, groups;  // in the order Placed() lists them
    auto row = [&](float depth) {
      // Both numbers are drawn before the choice, so b uses up a draw even when allies follow. The
      // test on a holds for 0, 1, 2 and 9, four values in ten.
      const int a = Random::Range(0, 10), b = Random::Range(0, 10);
      if (a % 9 < 3) {
        const bool blueRight = b % 2 == 1;
        // The right gate's value is drawn before the left one's; swapping them would exchange the
        // two numbers.
        const int right = Random::Range(0, 3), left = Random::Range(0, 3);
        gates += "gates@" + std::to_string(int(depth)) + (blueRight ? " blue9.5:" : " red9.5:") +
                 std::to_string(right) + (blueRight ? " red5:" : " blue5:") + std::to_string(left) +
                 ";";
        return;
      }
      auto group = [&](int x) {
        groups += "group" + std::to_string(x) + "@" + std::to_string(int(depth)) + ":";
        // The bound is drawn again before every pass. With allyDrawEnd 3 it is 1 or 2: a bound of
        // 2 may let a second ally in, and i = 2 always ends the loop. The first ally is always
        // placed, as 0 is below any bound.
        for (int i = 0; i < Random::Range(1, ls->allyDrawEnd); ++i)
          groups += Random::Range(0, 2) == 0 ? "A" : "B";
        groups += ";";
      };
      group(3);
      if (Random::value() < 0.5f) group(8);
    };
    // r is drawn even when tempBool rules an obstacle out, so the later draws keep their places.
    // tempBool also wins over fighting.
    const int r = Random::Range(0, 10);
    if ((r < 2 || fighting) && !tempBool) {
      out +=
          "obstacle" + std::to_string(Random::Range(1, 3)) + "@" + std::to_string(int(z + 5)) + ";";
    } else if (!nextFight) {
      // A slot at 100 gets two rows here, at 102 and 115, but a single one at 100 when a fight
      // comes next.
      row(z + 2);
      row(z + 15);
    } else {
      row(z);
    }
    // If the first row holds allies and the second gates, the gates still come first, because
    // Placed() reads one container after another.
    return out + gates + groups;
  }

  // What the spawner placed, in the same notation.
  std::string Placed() const {
    std::string out;
    for (Transform* o : ls->obsTf->children())
      out += "obstacle" + o->gameObject()->name().substr(1, 1) + "@" +
             std::to_string(int(o->position().z)) + ";";
    // Gates are paired by order of creation, right then left. Writing the bound as i + 1 avoids
    // the wrap-around that size() - 1 would give on an empty container.
    for (size_t i = 0; i + 1 < ls->gateTf->children().size(); i += 2) {
      Transform* right = ls->gateTf->GetChild(int(i));
      Transform* left = ls->gateTf->GetChild(int(i) + 1);
      auto gate = [](Transform* g) { return g->GetChild(0)->gameObject()->GetComponent<Gate>(); };
      // The strings below hold 9.5 and 5 as fixed text, so the real positions are checked here.
      EXPECT_FLOAT_EQ(right->position().x, 9.5f);
      EXPECT_FLOAT_EQ(left->position().x, 5);
      out += "gates@" + std::to_string(int(right->position().z)) +
             (gate(right)->powerUp ? " blue9.5:" : " red9.5:") +
             std::to_string(gate(right)->gateInfromationOfTime) +
             (gate(left)->powerUp ? " blue5:" : " red5:") +
             std::to_string(gate(left)->gateInfromationOfTime) + ";";
    }
    for (Transform* g : ls->addMan->children()) {
      out += "group" + std::to_string(int(g->position().x)) + "@" +
             std::to_string(int(g->position().z)) + ":";
      for (Transform* ally : g->children()) out += ally->gameObject()->name().substr(4, 1);
      out += ";";
    }
    return out;
  }

  const engine::Template* blue = nullptr;
  const engine::Template* red = nullptr;
  std::vector<const engine::Template*> allies, obstacles;
  LevelSpawner* ls = nullptr;
};

TEST_F(SpawnerRulesTest, RandomThingsDrawsInItsDocumentedOrder) {
  struct Case {
    bool tempBool, fighting, nextFight;
  };
  const std::vector<Case> cases{{false, false, true},
                                {true, false, true},
                                {false, true, false},
                                {false, false, false},
                                {true, false, false}};
  // Counts the runs in which obstacles, gates and allies turned up, so the test cannot pass
  // without having met each kind.
  int kinds[3] = {0, 0, 0};
  // The Part's ally bound and a scene's larger one.
  for (const int allyDrawEnd : {3, 6}) {
    ls->allyDrawEnd = allyDrawEnd;
    for (const Case& c : cases) {
      for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(::testing::Message()
                     << "seed " << seed << " tempBool " << c.tempBool << " fighting " << c.fighting
                     << " next " << c.nextFight << " allyDrawEnd " << allyDrawEnd);
        // The child list is copied first, because destroying a child changes the list being
        // walked.
        for (Transform* container : {ls->gateTf.get(), ls->addMan.get(), ls->obsTf.get()})
          for (Transform* t : std::vector<Transform*>(container->children()))
            world.DestroyImmediate(t->gameObject());
        const std::string expected = Expected(seed, 100, c.tempBool, c.fighting, c.nextFight);
        // The number that follows the expected draws. An extra draw with no visible result would
        // leave the scene equal but shift this value.
        const uint32_t after = Random::NextUInt();
        Random::InitState(seed);
        ls->isFightingArea = c.fighting;
        ls->isNextFightArea = c.nextFight;
        ls->RandomThings(100, c.tempBool);
        ASSERT_EQ(Placed(), expected);
        // Nothing else was drawn.
        EXPECT_EQ(Random::NextUInt(), after);
        kinds[0] += ls->obsTf->childCount() > 0;
        kinds[1] += ls->gateTf->childCount() > 0;
        kinds[2] += ls->addMan->childCount() > 0;
      }
    }
  }
  for (int k : kinds) EXPECT_GT(k, 0);
}

// With two entries the draw from index 1 up can only give 1, so every seed must place O1. posY
// goes to the ObstacleManager and does not raise the object, whose y stays 3.
TEST_F(SpawnerRulesTest, TheFirstObstacleEntryIsNeverUsed) {
  ls->obstacles = {obstacles[0], obstacles[1]};
  ls->posY = 5;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    Random::InitState(seed);
    ls->CreateObstacles(float(seed));
  }
  ASSERT_EQ(ls->obsTf->childCount(), 30);
  for (Transform* o : ls->obsTf->children()) {
    EXPECT_EQ(o->gameObject()->name(), "O1(Clone)");
    EXPECT_EQ(o->position(), Vector3(14, 3, o->position().z));
    EXPECT_FLOAT_EQ(o->gameObject()->GetComponent<ObstacleManager>()->posY, 5);
  }
}

TEST_F(SpawnerRulesTest, MissingSceneDataIsReportedNotCrashedOn) {
  // One entry is as bad as none here, since the first is never used.
  ls->obstacles = {obstacles[0]};
  EXPECT_THROW(ls->CreateObstacles(0), EngineError);
  ls->listOfAddAlly.clear();
  EXPECT_THROW(ls->SetGate(blue, Vector3(), false, false), EngineError);
  ls->groupEnemySpawner = nullptr;
  EXPECT_THROW(ls->CreateEnemy(0), EngineError);
}

// Levels 1 to 3 map to indices 0 to 2 and store nothing. From level 4 on an index is drawn and
// stored; a loss returns the stored one, and a win draws one that differs from it.
TEST_F(SpawnerRulesTest, LevelIndexPlaysAuthoredLevelsInOrderThenRepeatsAfterALoss) {
  ls->levels.resize(3);
  for (int level = 1; level <= 3; ++level) {
    GameController::Level = level;
    EXPECT_EQ(ls->GetLevelIdx(), level - 1);
  }
  EXPECT_EQ(ExtensionTypeCast::I(Data::LevelIdx), -1);  // nothing stored yet
  for (unsigned seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    Random::InitState(seed);
    // Each seed starts with no stored index again, or the previous seed's last draw would affect
    // the first one.
    ExtensionData::Set(Data::LevelIdx, -1);
    ExtensionData::Set(Data::IsWin, true);
    GameController::Level = 4;
    const int drawn = ls->GetLevelIdx();
    EXPECT_NE(drawn, 2);  // with none stored it differs from the last authored level
    EXPECT_EQ(ExtensionTypeCast::I(Data::LevelIdx), drawn);
    ExtensionData::Set(Data::IsWin, false);  // lost at level 4: the same level again
    EXPECT_EQ(ls->GetLevelIdx(), drawn);
    ExtensionData::Set(Data::IsWin, true);  // won: a new one, never the same twice running
    const int next = ls->GetLevelIdx();
    EXPECT_NE(next, drawn);
    EXPECT_EQ(ExtensionTypeCast::I(Data::LevelIdx), next);
  }
  // With a single authored level no different index exists, so 0 is returned even after a win.
  ls->levels.resize(1);
  GameController::Level = 5;
  EXPECT_EQ(ls->GetLevelIdx(), 0);
}

}  // namespace
}  // namespace crowdpull::testing
