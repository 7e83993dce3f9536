#pragma once
// LevelSpawner: builds the whole track of a level in one step at scene start. A level is a row of
// ground tiles along +z: running stretches carry gates, ally groups and random obstacles;
// fighting grounds carry a pair of enemy groups. The fifth tile shows the stair that raises every
// later tile by 5, and the last tile shows the end line. The spawner also creates the containers
// the level objects live under ("Gates", "Planes", "Enemy", "Trash", "AddMan", "Obstacles"),
// through which the crowd finds them.
//
// Random draws happen in a fixed order (see the .cpp), so a seed fixes the whole level.

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "game/crowd/level.h"
#include "game/frame/run_hooks.h"
#include "game/frame/singleton.h"

namespace crowdpull {

class LevelSpawner : public Singleton<LevelSpawner>, public RunHooks {
 public:
  Ref<Transform> planeTf;            // "Planes": the ground tiles
  Ref<Transform> gateTf;             // "Gates": the power gates
  Ref<Transform> enemyTf;            // "Enemy": the enemy groups
  Ref<Transform> trashTf;            // "Trash": men that left the crowd
  Ref<Transform> addMan;             // "AddMan": the ally groups to pick up
  Ref<Transform> obsTf;              // "Obstacles": the obstacles
  Ref<SceneObject> endingLine;       // the end line of the last tile
  Ref<SceneObject> RealBoss;         // scene; not used
  std::vector<Level> levels;         // scene; pre-authored levels, only counted by GetLevelIdx
  const Template* ground = nullptr;  // one ground tile
  const Template* blueGateTemplate = nullptr;   // the power-up gate
  const Template* RedGateTemplate = nullptr;    // the power-down gate
  const Template* groupEnemySpawner = nullptr;  // one enemy group
  int numberOfGroundToSpawn = 0;  // tiles; the game controller sets 7 before LoadLevel
  int numberOfEnemySpawn = 0;     // fighting grounds created so far; the level's fights after
  std::vector<const Template*> listOfAddAlly;  // allies to pick up
  // An ally group keeps adding allies while their count is below a fresh integer draw from
  // [1, allyDrawEnd): the default 3 gives one ally, or two with probability 1/2.
  int allyDrawEnd = 3;
  std::vector<const Template*> obstacles;  // obstacles; the first entry is never used
  Ref<SceneObject> instGate;               // the last power gate created
  Ref<SceneObject> instAlly;               // the last ally created
  std::vector<int> addNumber{1, 2};
  int enemyCounter = 0;            // enemy groups created so far
  bool spawnObstacleOnce = false;  // not used
  bool isFightingArea = false;     // the tile being filled is a fighting ground
  bool isNextFightArea = false;    // the next tile will be one
  float posY = 0;                  // height added after the stair
  Ref<SceneObject> enemyGroup1;    // the pair of the fighting ground being filled
  Ref<SceneObject> enemyGroup2;
  Ref<SceneObject> enemyGroup;  // not used

  // Builds the whole level; run once per scene start.
  void LoadLevel();
  // At the scene's start the scene's spawner builds its level of 7 tiles.
  void OnSceneStart() override;
  // numberOfGroundToSpawn = 7, then LoadLevel (for a scene button).
  void Init();
  // The contents of one slot of a running stretch; tempBool: never an obstacle.
  void RandomThings(float posZ, bool tempBool);
  // A power-gate row (40 %) or one or two ally groups at depth zIndex.
  void CreateGate(float zIndex);
  // One power gate (isPowerUp) or one ally group; `boolean` true makes a gate a power-down one.
  void SetGate(const Template* gateTemplate, Vector3 pos, bool isPowerUp, bool boolean);
  // One random obstacle (never the first entry of obstacles).
  void CreateObstacles(float posZ);
  // The paired enemy groups of a fighting ground.
  void CreateEnemy(float posZ);
  // A random element of addNumber.
  int GetRandomTime() const;
  // The pre-authored level to play for GameController::Level.
  int GetLevelIdx() const;
};

}  // namespace crowdpull
