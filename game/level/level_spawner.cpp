/*
 * Builds the track in one run of LoadLevel, started by OnSceneStart or Init. Each pass of its loop
 * places a ground tile, decides the kind of the next one, moves posZ on and, except for the last
 * tile, adds contents through RandomThings and CreateEnemy. These methods share the two
 * fighting-area flags, the height posY and the container transforms as members, so LoadLevel sets
 * them before calling. A LevelTuning component on the same object, if present, acts before and
 * after the loop.
 */
#include "game/level/level_spawner.h"

#include "engine/physics/box_collider.h"
#include "game/Scripts/Other/Extentions/extension_scene_object.h"
#include "game/crowd/a_crowd.h"
#include "game/crowd/gate.h"
#include "game/crowd/ground.h"
#include "game/crowd/group_enemy.h"
#include "game/crowd/obstacle_manager.h"
#include "game/frame/extension_data.h"
#include "game/frame/extension_type_cast.h"
#include "game/frame/game_controller.h"
#include "game/level/level_tuning.h"
#include "game/math/rnd.h"

namespace crowdpull {

namespace {

// A tile after a running stretch lies 50 units further on, after a fighting ground 57.5.
constexpr float kRunningLength = 50;
constexpr float kFightLength = 57.5f;
constexpr float kStairRise = 5;
constexpr int kStairTile = 4;

Ref<Transform> Container(const char* name) {
  return World::Current().CreateObject(name)->transform();
}

SceneObject* Copy(const Template* original, Vector3 pos, Transform* parent) {
  // The throw ends LoadLevel with the tiles placed so far left standing. OnSceneStart runs it
  // under Guard; Init lets the error pass to its caller.
  if (!original) throw EngineError("LevelSpawner: a template it needs is not set");
  return Instantiate(*original, pos, Quaternion::identity(), parent);
}

template <class T>
T* On(SceneObject* object) {
  if (T* own = object->GetComponent<T>()) return own;
  return object->GetComponentInChildren<T>(true);
}

}  // namespace

void LevelSpawner::OnSceneStart() {
  // Only the spawner A::LS() answers with builds; one made on demand (a scene that places none,
  // as in the template's other kinds of play) is empty: there is no track to build.
  if (A::LS() != this || MadeOnDemand(this)) return;
  numberOfGroundToSpawn = 7;
  // A level that cannot be built (incomplete scene data) is logged; the scene start still
  // completes, so the HUD and the progression events stay right.
  World::Current().Guard(this, "LoadLevel", [this] { LoadLevel(); });
}

void LevelSpawner::LoadLevel() {
  const LevelTuning* tuning = GetComponent<LevelTuning>();
  // Has to precede the loop, since it may change allyDrawEnd, which SetGate reads while filling
  // ally groups.
  if (tuning) tuning->BeforeBuild(*this, GameController::Level);
  gateTf = Container("Gates");
  planeTf = Container("Planes");
  enemyTf = Container("Enemy");
  trashTf = Container("Trash");
  addMan = Container("AddMan");
  obsTf = Container("Obstacles");

  const int n = numberOfGroundToSpawn;
  float posZ = -5;
  // Starting with both flags false, 7 tiles make indices 1, 3 and 5 fighting grounds, at z 45,
  // 152.5 and 260; the last tile stands at 317.5.
  for (int i = 0; i < n; ++i) {
    SceneObject* tile = Copy(ground, Vector3(5, 0, posZ), planeTf.get());
    if (i == n - 1) {
      endingLine = ChildGo(tile, 0);
      endingLine->SetActive(true);
    }
    if (i == kStairTile) {
      Transform* stair = tile->transform()->Find("TestStair");
      if (!stair) throw EngineError("LevelSpawner: the ground tile has no child \"TestStair\"");
      stair->gameObject()->SetActive(true);
      // Raised after the stair tile is placed, so that tile stays at height 0 while its own gates
      // and ally groups already stand at the new height.
      posY += kStairRise;
      isNextFightArea = true;
    } else {
      if (i >= kStairTile + 1) {
        Vector3 p = tile->transform()->position();
        tile->transform()->SetPosition(Vector3(p.x, 0 + posY, p.z));
      }
      // Decided before the tile is filled, because RandomThings chooses between one and two gate
      // rows by it.
      isNextFightArea = i % 2 == 0;
    }
    if (i != n - 1) {
      if (isFightingArea) {
        ++numberOfEnemySpawn;
        if (Ground* g = tile->GetComponent<Ground>()) {
          g->isFightingGround = true;
          g->indGround = numberOfEnemySpawn;
        }
        // From here posZ is the next tile's origin, and the offsets count from there: a fighting
        // tile at 45 gets its enemies at 104 and its obstacle at 132.5.
        posZ += kFightLength;
        CreateEnemy(posZ + 1.5f);
        RandomThings(posZ + 25, false);
      } else {
        posZ += kRunningLength;
        RandomThings(posZ, false);
        RandomThings(posZ + 15, false);
        RandomThings(posZ + 35, true);
      }
    }
    isFightingArea = isNextFightArea;
  }
  // The scene keeps a stand-in for the level as the spawner's first child.
  if (tf()->childCount() > 0) Destroy(tf()->GetChild(0)->gameObject());
  if (tuning) tuning->AfterBuild(*this, GameController::Level);
}

void LevelSpawner::Init() {
  numberOfGroundToSpawn = 7;
  LoadLevel();
}

void LevelSpawner::RandomThings(float posZ, bool tempBool) {
  // Drawn on every call, even where the outcome is already settled, so the sequence of later draws
  // does not shift. A fighting ground gets an obstacle whatever r is; a running slot gets one for
  // 0 or 1.
  const int r = Rnd::Rng(0, 10);
  if ((r < 2 || isFightingArea) && !tempBool) {
    CreateObstacles(posZ + 5);
    return;
  }
  if (!isNextFightArea) {
    CreateGate(posZ + 2);
    CreateGate(posZ + 15);
  } else {
    CreateGate(posZ);
  }
}

void LevelSpawner::CreateGate(float zIndex) {
  const int a = Rnd::Rng(0, 10);
  const int b = Rnd::Rng(0, 10);
  const bool blueRight = b % 2 == 1;
  // 0, 1, 2 and 9 pass, as 9 % 9 is 0, which makes 4 draws in 10.
  if (a % 9 < 3) {
    // The gate on the right is placed first.
    const float y = posY + 1;
    // On either side the blue template gets `boolean` false and so becomes the power-up gate; the
    // red one gets true.
    SetGate(blueRight ? blueGateTemplate : RedGateTemplate, Vector3(9.5f, y, zIndex), true,
            !blueRight);
    SetGate(blueRight ? RedGateTemplate : blueGateTemplate, Vector3(5, y, zIndex), true, blueRight);
    return;
  }
  const Template* unused = blueRight ? blueGateTemplate : RedGateTemplate;
  SetGate(unused, Vector3(3, posY, zIndex), false, false);
  if (Rnd::Bool()) SetGate(unused, Vector3(8, posY, zIndex), false, false);
}

void LevelSpawner::SetGate(const Template* gateTemplate, Vector3 pos, bool isPowerUp,
                           bool boolean) {
  if (isPowerUp) {
    SceneObject* gate = Copy(gateTemplate, pos, gateTf.get());
    instGate = gate;
    Gate* g = Child<Gate>(gate, 0);
    if (!g) throw EngineError("LevelSpawner: the gate template has no Gate on its first child");
    g->powerUp = !boolean;
    g->gateInfromationOfTime = Rnd::Rng(0, 3);
    g->SetText();
    return;
  }
  if (listOfAddAlly.empty()) throw EngineError("LevelSpawner: listOfAddAlly is empty");
  SceneObject* group = World::Current().CreateObject("groupAdd", addMan.get());
  group->transform()->SetPosition(pos);
  group->AddComponent<BoxCollider>([](BoxCollider& box) {
    box.isTrigger = true;
    box.size = Vector3(1.9f, 1, 0.5f);
    box.center = Vector3(-0.4f, 0, -0.3f);
  });
  group->SetTag("groupAdd");
  // The limit is drawn anew for each test. With allyDrawEnd 4 the group has one ally with
  // probability 1/3, two with 4/9 and three with 2/9.
  for (int i = 0; i < Rnd::Rng(1, allyDrawEnd); ++i) {
    const Template* ally = listOfAddAlly[size_t(Rnd::Rng(0, int(listOfAddAlly.size())))];
    const float d = float(i);
    instAlly = Copy(ally, Vector3(pos.x - d, pos.y, pos.z - d), group->transform());
  }
}

void LevelSpawner::CreateObstacles(float posZ) {
  if (obstacles.size() < 2) throw EngineError("LevelSpawner: obstacles needs two entries or more");
  // The range starts at 1, so two entries always give index 1 and a single entry would leave
  // nothing to draw.
  const int index = Rnd::Rng(1, int(obstacles.size()));
  SceneObject* obstacle = Copy(obstacles[size_t(index)], Vector3(14, 3, posZ), obsTf.get());
  if (ObstacleManager* om = On<ObstacleManager>(obstacle)) om->posY = posY;
}

void LevelSpawner::CreateEnemy(float posZ) {
  auto make = [&](float x) {
    ++enemyCounter;
    SceneObject* group = Copy(groupEnemySpawner, Vector3(x, posY, posZ), enemyTf.get());
    GroupEnemy* ge = group->GetComponent<GroupEnemy>();
    if (!ge) throw EngineError("LevelSpawner: the enemy group template has no GroupEnemy");
    ge->spawnOrder = enemyCounter;
    ge->Go();
    return ge;
  };
  GroupEnemy* first = make(2.5f);
  enemyGroup1 = first->go();
  GroupEnemy* second = make(7.5f);
  enemyGroup2 = second->go();
  // The pair can be linked only once both groups exist, so Go has already run on each before
  // isPair and pairGroup are set.
  first->isPair = true;
  second->isPair = true;
  first->pairGroup = enemyGroup2;
  second->pairGroup = enemyGroup1;
}

int LevelSpawner::GetRandomTime() const { return Rnd::List(addNumber); }

int LevelSpawner::GetLevelIdx() const {
  const int level = GameController::Level;
  const int count = int(levels.size());
  // Levels count from 1: with 5 entries, level 3 gives index 2. Past the end, the stored index is
  // reused until a win or a negative value calls for a new draw, so a level that was not won comes
  // back the same.
  if (count >= level) return level - 1;
  int index = ExtensionTypeCast::I(Data::LevelIdx);
  if (index < 0 || GameController::IsWin()) {
    index = Rnd::Idx(count, index);
    ExtensionData::Set(Data::LevelIdx, index);
  }
  return index;
}

}  // namespace crowdpull
