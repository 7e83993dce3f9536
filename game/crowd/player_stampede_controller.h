#pragma once
// PlayerStampedeController: the forward mover on the player root. While the game is playing it
// moves the root along +z by speed x the physics step length once per frame and switches the
// men's run animation; at the end line it starts the finish (player_stampede_finish.cpp).

#include <cstdint>

#include "engine/core/handle.h"
#include "game/crowd/men_cache.h"
#include "game/frame/singleton.h"

namespace engine {
class Animator;
}

namespace crowdpull {

class LevelSpawner;
class Man;
class Player;

class PlayerStampedeController : public Singleton<PlayerStampedeController> {
 public:
  float initialSpeed = 10;  // units per second; set in the template
  float speed = 0;          // forward speed, units per second (initialSpeed at creation)
  Ref<Player> player;       // the Player on the same object
  bool readyToMove = true;  // cleared while a fight is set up, set again after a win
  bool childInPos = true;   // cleared when a fight's rope is placed
  bool Victory = false;     // the end line has been reached
  bool mutant = false;      // never set; when set, the run animation is not switched
  bool isMoving = false;    // read by every man
  Ref<Transform> tempPosZ;  // the end line
  bool isStacking = false;  // copy of the crowd's flag taken at the first frame
  Ref<LevelSpawner> levelSpawner;
  Ref<Man> man;               // a man found at the first frame
  Ref<Transform> childModel;  // child [0]
  bool ready3 = false;

  // Declared, no behaviour.
  float posScl = 0.02f;
  float posX = 0;
  float PosY = 0;
  float controlSensitivity = 0.016f;
  float speedX = 20;
  int bosshealth = 5;
  bool isFighting = false;
  bool isPlaying = false;
  float dis = 0;
  float oldDis = 0;
  Vector3 pos;
  Vector3 staPos;
  bool shouldROt = false;
  float lastFrameFingerPositionX = 0;
  float _moveFactorX = 0;
  float targetX = 0;
  Ref<Transform> tran;
  bool ready2 = false;
  bool off1 = false;
  bool bolson = false;
  Ref<SceneObject> head, jump, stomach2, three, jump3, tolgoi, mutant3, four, stomach4, five, jump5,
      head5, mutant5;
  bool done = false;
  Ref<SceneObject> jumpUlti, headUlti, mutantUlti;

  float MoveFactorX() const { return _moveFactorX; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;

  // After 0.5 s the crowd lines up beyond the end line.
  Routine Waiter();
  // Completes the level in the first frame at whose end the tail is level with or beyond the end
  // line.
  Routine levelcompleted();

 private:
  // Sets "IsPlaying" and "isPulling" on every man's model; onlyActive: skip inactive models.
  void SetRunParameters(bool playing, bool onlyActive);
  void VictoryStep();

  struct ManModel {
    SceneObject* model = nullptr;  // child [0], or null
    Ref<engine::Animator> animator;
    bool active = false;  // the model's own active flag, as of activityVersion_
  };
  MenCache<ManModel> models_;
  std::uint64_t activityVersion_ = 0;  // the world's when the models' flags were read
  struct Written {
    bool playing = false, onlyActive = false;
    std::uint64_t clock = 0;  // Animator::valuesClock() after the loop; 0: none yet
  };
  Written written_;  // the last loop's arguments
};

}  // namespace crowdpull
