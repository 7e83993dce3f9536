#pragma once
// Man: one little man, of the player's crowd or of an enemy group. The head of the crowd (the last
// child of "Parent") is steered by horizontal drags; every man carries a size grade that gates
// raise or lower, reacts to the trigger volumes it runs into and can fall off the track.
//
// Scene structure: [0] the model with the animator, [0, 0, 0..2] three skinned meshes whose blend
// shapes 0 and 1 show the size grade, [2] a part hidden on a delayed death, "Canvas" the emoji
// canvas, "Trail" a trail renderer.

#include <cstdint>

#include "engine/core/handle.h"
#include "game/frame/mb.h"

namespace engine {
class Animator;
}

namespace crowdpull {

class LevelSpawner;
class PlayerStampedeController;
class Player;
class gameManager;

class Man : public MB {
 public:
  int firstShapeSize = 0;     // size grade as blend-shape weight: 0, 50 or 100
  bool hiiseh = false;        // declared, no behaviour
  bool go = false;            // declared, no behaviour (hides MB::go(); use gameObject())
  bool ready = false;         // written by gameManager; nothing reads it
  bool orson = false;         // declared, no behaviour
  bool afterWinning = false;  // the head right after a won fight: no steering
  bool fall = false;          // an enemy man that went over its ground's edge
  bool isEnemy = false;       // a member of an enemy group: skips the per-frame update
  int manDamage = 1;          // mirrors the size grade: 1, 2 or 3
  int manHealth = 1;
  Ref<SceneObject> brute;  // declared, no behaviour
  int nemehtoo = 1;        // power units of this man, 1 to 3
  Ref<LevelSpawner> levelSpawner;
  Vector3 JumpPos;        // declared, no behaviour
  Vector3 EndingLinePos;  // world position of the end line touched; recorded only
  Ref<PlayerStampedeController> pla;
  Ref<crowdpull::gameManager> gameManager;
  Ref<Player> player;
  float dis = 0;                      // the head's world x at the last steering step
  float posX = 1.2f;                  // left bound of the track in world x
  float posY = 9;                     // right bound of the track in world x
  float controlSensitivity = 0.016f;  // world x units per screen pixel of drag
  float speedX = 20;                  // rate at which the head closes on targetX
  // When above 0, a drag is measured against a screen this many pixels wide: on a screen twice as
  // wide a pixel steers half as far, so the same share of the screen moves the head the same
  // distance everywhere. 0: controlSensitivity per pixel whatever the screen.
  float referenceWidth = 0;
  float timer = 0;                     // seconds of fight drift so far
  float lastFrameFingerPositionX = 0;  // pointer x (pixels) at the last steering step
  float targetX = 0;                   // world x the head is steered towards
  float fightPosX = 0;                 // world x the head drifts to during a fight
  bool hitOnce = false;                // an obstacle has already removed this man
  bool isFalling = false;              // falling over the fight edge
  bool usedOnce = false;               // the fight-edge reaction has happened
  bool didOnce = false;                // the end-line reaction has happened
  bool isHead = false;                 // this man is the crowd's head

  // The forward mover's isMoving and the crowd's isFighting.
  bool isMoving() const;
  bool isFighting() const;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;

  // One size grade up or down; keeps nemehtoo and the crowd's power in step.
  void BlendChanger(bool isUp);
  // Begins the fall over the fight edge.
  void StartAnim();
  // The model's "IsPlaying" = false.
  void StopAnim();
  // Detaches the man from the crowd and updates the crowd's counts.
  void RemoveFromParent();
  Routine FallDown();
  Routine BeforeFall2();
  // manDamage and manHealth from the size grade.
  void SetStats();

  // World x units one pixel of drag moves the head on the current screen.
  float DragUnitsPerPixel() const;

  // The model's animator ([0]), or nullptr; looked up once and again only once it has gone.
  Animator* ModelAnimator() const;

 private:
  mutable Ref<Animator> modelAnimator_;
  // The grade ApplyGrade last wrote to the animator, and Animator::valuesClock() right after.
  int gradeWritten_ = -1;
  std::uint64_t gradeClock_ = 0;

  void Steer();
  void FightDrift();
  void ApplyGrade();
};

}  // namespace crowdpull
