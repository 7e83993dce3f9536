#pragma once
// ObstacleManager: places a moving obstacle across the track and moves it. The kind comes from the
// name of the template copy: "Obstacle_02(Clone)" … "Obstacle_05(Clone)", anything else kind 1.
//   1 slider [0, 0] sliding left and right     2, 3 pendulum about its z axis
//   4 turning about its vertical axis          5 striking 7 units towards -x, returning harmlessly
// Men touching its volumes tagged "Obstacle" are knocked out of the crowd by their own reaction.

#include "engine/core/handle.h"
#include "game/frame/mb.h"

namespace crowdpull {

class ObstacleManager : public MB {
 public:
  Vector3 desPos;              // kind 5: far end of the strike
  Vector3 initialPos;          // kind 5: the placed position
  float initialX = 0;          // world x before placing; recorded only
  float rotSpeed = 0;          // kinds 2, 3: swing speed factor
  bool callOnce = false;       // placed
  bool useOnce = false;        // declared, no behaviour
  int obsInx = 0;              // the kind, 1 to 5
  bool tempBool = true;        // no behaviour
  bool rotatingRight = false;  // direction of kinds 1, 2 and 3
  Ref<SceneObject> slider;     // kind 1: [0, 0]
  bool obs5Left = true;        // kind 5: striking out
  bool fromRight = true;       // passed to the crowd by the hit hooks
  bool isFromRight = false;    // kinds 2, 3: the swing is on the q.z >= 0 side
  float posY = 0;              // track height, set by the level spawner

  void Start() override;
  void Update() override;

  int GetInd() const;
  void PlaceObstacle(int ind);
  // Hit hooks, not connected to the game: the crowd's RemoveMan(go, fromRight, false).
  void Obs1(SceneObject* go);
  void Obs2(SceneObject* go);
  void Obs3(SceneObject* go);
  void Obs4(SceneObject* go);
  // Kind 5's strike as a routine; not connected to the game.
  Routine Obs5(Vector3 desPos);

 private:
  void Kind1();
  void Swing();
  void Kind5();
};

}  // namespace crowdpull
