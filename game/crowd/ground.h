#pragma once
// Ground: one ground tile of the track. A fighting ground supplies its rope fight with the enemy
// fall line (the next tile's enemy edge) and, once the fight is won, brings its edge tiles home
// and grows the bridge on the crowd's side across the gap to the next tile. Any tile is destroyed
// once the crowd is 65 units past its origin, except a fighting ground while its fight is on.
//
// Children found by name: "LeftSlider", "RightSlider" (bridge pieces), "FallingGround" (crowd-side
// edge tiles), "EnemyFallingGround" (enemy-side edge tiles), "FightingLine" (the "FightLine"
// volume), "EnemyDetectLine" (the marker of the enemy fall line).

#include <vector>

#include "engine/core/handle.h"
#include "game/frame/mb.h"

namespace crowdpull {

class Player;

class Ground : public MB {
 public:
  bool isFightingGround = false;     // set by the level spawner
  int indGround = 0;                 // 1-based number of this fighting ground; set by the spawner
  Ref<SceneObject> leftSide;         // "LeftSlider"
  Ref<SceneObject> rightSide;        // "RightSlider"
  Ref<SceneObject> fallEdge;         // "FallingGround"
  Ref<SceneObject> colDetecter;      // "FightingLine"
  Ref<SceneObject> enemyEdge;        // "EnemyFallingGround"
  Ref<SceneObject> enemyGround;      // the next tile
  Ref<SceneObject> enemyGroundFall;  // the next tile's "EnemyFallingGround"
  Ref<SceneObject> enemyLine;        // the next tile's "EnemyDetectLine"
  int ind = 0;                       // edge tile counter of GroundFall
  bool calledOnce = false;           // the bridge has been opened
  bool usedOnce = false;             // the fight geometry has been set up
  Vector3 desPos;                    // declared, no behaviour
  Ref<Player> player;
  std::vector<Ref<SceneObject>> liners;  // every edge tile of both edges; recorded only
  int tempInd = 0;                       // the enemy edge tile that marks the fall line

  // The crowd's fights won and the level's number of fighting grounds.
  int numberOfWin() const;
  int totalEnemy() const;

  void Start() override;
  void Update() override;

  // Opens the bridge on the crowd's side.
  void SliderManager();
  // Places the enemy fall line at the next tile's enemy edge.
  void UpdateDetecterPos();
  Routine MoveBack(Ref<SceneObject> obj);
  Routine MoveSlider(Ref<SceneObject> slider);

  // Not connected to the game: the edge tiles drop away one after another every 3 s while the
  // fight line follows them.
  Routine GroundFall();
  Routine EnemyGround();
  Routine FallDown(Ref<SceneObject> obj, bool fromFront);

 private:
  SceneObject* NamedChild(const char* name) const;
  SceneObject* NextTile() const;
};

}  // namespace crowdpull
