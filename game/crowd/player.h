#pragma once
// Player: the bookkeeping of the player's crowd. The player root runs forward along +z and carries
// the men under its crowd container [0] "Parent" (child 0 is the tail, the last child the head);
// its child "Canvas" holds the power label. Player counts men and power, moves the head role,
// takes men in from pick-ups and out after obstacles and stair steps, climbs stair steps, detects
// a lost run, clears passed objects, runs the rope fights and the finish formation.
//
// The fight side lives in player_fight.cpp, the finish formation in player_finish.cpp.

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/render/trail_renderer.h"
#include "game/crowd/men_cache.h"
#include "game/frame/run_hooks.h"
#include "game/frame/singleton.h"

namespace engine {
class Text;
}

namespace crowdpull {

class Man;

class Player : public Singleton<Player>, public RunHooks {
 public:
  std::vector<Vector3> playerPositions;  // the tail's local position moved back 0..29; recorded
  std::vector<Ref<SceneObject>> clones;  // a man removes itself on a delayed death
  Ref<SceneObject> human;                // set in the template; no behaviour
  Ref<Text> powerText;                   // shows manPower
  const Template* Rope = nullptr;        // the rope made for each fight
  Ref<Transform> camera;                 // emoji canvases turn to it
  float waitSecondAfterWin = 0.5f;       // seconds before a fallen enemy is counted off
  // A rope fight that drags on tips towards the stronger side: from fightPressureAfter seconds
  // into a fight on, every fightPressureEvery seconds the stronger side's pulls grow by another
  // fightPressureStep of their length (the crowd counts as the stronger at equal power). With
  // fightPressureAfter 0 the pulls keep their lengths however long a fight lasts.
  float fightPressureAfter = 0;
  float fightPressureEvery = 2;
  float fightPressureStep = 0.5f;
  float fightStartTime = 0;     // engine time of the last fight contact
  Ref<SceneObject> tapManager;  // the tap meter; inactive outside fights
  int manPower = 1;             // sum of the men's power units
  int manCount = 1;             // men in the crowd
  int numberOfFightWin = 0;     // fights won in this level
  int countTakePos = 0;         // men that touched the end line; recorded only
  bool isFighting = false;      // a rope fight is under way
  bool inLine = false;          // lined up: with isFighting it stops the forward mover
  bool autoPull = false;
  bool enemyPullAnimationDone = true;
  bool fightInRight = false;  // the head stands right of the container's origin
  bool winLevel = false;      // declared, no behaviour
  Ref<SceneObject> currentFightingEnemy;
  Ref<SceneObject> enemyGrp;                    // declared, no behaviour
  Ref<SceneObject> lastMan;                     // the tail, [0, 0]
  std::vector<Ref<SceneObject>> listToDestroy;  // destroyed when the tap meter is switched off
  float countTime = 0;                          // seconds of play since the first frame
  bool fightOnce = false;
  bool pullAnimOnce = false;
  bool addOnce = false;  // set while a pick-up joins; recorded only
  int lastPower = 0;     // men in the last pick-up; recorded only
  Ref<SceneObject> powerCanvas;
  Ref<SceneObject> headMan;
  bool inHighGround = false;  // climbed a stair step: raises the rope
  bool isStacking = false;    // climbing a stair step: no steering, no forward motion
  Ref<SceneObject> rope;
  Vector3 ropePos;
  bool tookPos = false;
  Vector3 pushPosAlly;   // declared for a push-back that nothing starts
  Vector3 stackPos;      // world position of the last man removed: base of the climb
  float timerSavah = 0;  // fly-away timer shared by all fly-away routines
  Vector3 savahPos;      // fly-away target shared by all fly-away routines

  // The level spawner's containers.
  Transform* gateParent() const;
  Transform* enemyParent() const;
  Transform* trashParent() const;
  Transform* addManParent() const;
  Transform* obstacleParent() const;

  // The crowd container "Parent" (child [0]), its men in child order and their models.
  Transform* Men() const;
  Man* ManAt(int index) const;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;
  // The scene's crowd (A::Player) starts running with play, and reports its men, power and fights
  // won at the end of a run.
  void OnPlay() override;
  void OnRunReport(RunResult& result) override;

  // --- Crowd ----------------------------------------------------------------------------------
  // The last man of "Parent" becomes the head ("TeamHead", followed by the camera), the others
  // "TeamMates".
  void SetHead();
  // Takes one man out of the crowd; isStuck: a stair step (the crowd climbs), else he flies away.
  void RemoveMan(SceneObject* toDestory, bool fromRight, bool isStuck);
  // One grade down for the first man with nemehtoo of 2 or more.
  void DecrPower();
  // The crowd is beaten: every man dies, game over.
  void LostFight();
  // Stores the pointer position in mp.
  void MouseButtonDown();
  // The camera rig follows man manCount - 1.
  void ChangeCameraPos();
  Routine AddMan();
  Routine HunSavah(Ref<SceneObject> lastMan, bool fromRight);
  Routine StackTogether();
  void CheckToHide(Transform* obj);
  void FadeObj(SceneObject* obj);

  // --- Fight side -----------------------------------------------------------------------------
  Routine Fight(Ref<SceneObject> other);
  // Stretches the rope between the farthest enemy and the tail; the lengths are not used.
  void SetRopeSize(SceneObject* lastEnemy, SceneObject* lastAlly, int enemyLength = 0,
                   int allyLength = 0);
  void CheckEnemyPull();
  Routine EnemyPulling();
  // The player's pull by levelOfPull units; the tap meter runs it.
  Routine AllyPulling(float levelOfPull);
  // What a pull of the crowd (crowdPulls) or of the fought group is multiplied by now: 1, or
  // more for the stronger side once the fight has lasted fightPressureAfter seconds.
  float PullGain(bool crowdPulls) const;
  void FinishFight(bool isWin);
  void WinAndMove();
  Routine GoOnEn();
  void RemoveComponents();
  Routine WaitToMove();
  void DisableTapManager();
  void WinFight();
  Routine AutoPulling();

  // --- Finish ---------------------------------------------------------------------------------
  // Lines the men up in an arrow beyond the end line.
  void AutoPositioning(Transform* endingLinePos);
  Routine AutoPos(Ref<SceneObject> obj, int ind, float posZ);

 private:
  // Starts a fight with the group whose volume was touched.
  void FightContact(SceneObject* group);
  void PickUp(SceneObject* holder);

  std::vector<Transform*> hideScratch_;  // CheckToHide's copy of a child list, kept for reuse
  MenCache<Ref<engine::TrailRenderer>> trails_;  // each man's trail renderer (empty: none)
  int trailsOn_ = -1;  // what the men's trails were last set to (-1: not yet)
};

}  // namespace crowdpull
