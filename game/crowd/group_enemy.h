#pragma once
// GroupEnemy: one enemy group of a fighting ground's pair. The level spawner creates the group and
// calls Go(), which fills it with weak or strong men by the number of the fighting ground. The
// crowd's contact attaches the group to the player root for the rope fight; every man that ends
// up at or behind the enemy fall line (posZ) falls off and is counted off waitSecond later. The
// last man counted off ends the fight with a win.
//
// Scene structure: child 0 "Canvas" (not a man) holds the power label groupPower; the men Go()
// creates follow it. The root carries a box trigger volume tagged "enemyLow" or "enemyHigh".

#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "game/frame/singleton.h"

namespace engine {
class Text;
}

namespace crowdpull {

class GroupEnemy : public Singleton<GroupEnemy> {
 public:
  const Template* enemyLvl_1 = nullptr;  // weak man
  const Template* enemyLvl_2 = nullptr;  // strong man
  Ref<SceneObject> rope;                 // declared, no behaviour
  Ref<Text> groupPower;                  // shows enemyPower above the group
  int enemyPower = 0;                    // living men x powerNum
  int spawnOrder = 0;                    // creation number from the level spawner; recorded only
  bool isFighting = false;               // the crowd has started a fight with this group
  bool isPair = false;                   // the group has a partner (pairGroup)
  bool pullingDown = false;              // declared, no behaviour
  bool fightWithPlayer = false;          // the crowd touched this group
  Ref<SceneObject> pairGroup;            // the other group of the pair
  Ref<SceneObject> lastGuy;              // the last man created, the farthest from the crowd
  Ref<Transform> ropeTf;                 // the current rope; recorded only
  std::vector<Ref<SceneObject>> listOfEnemy;  // the men in creation order
  int numberOfSpawn = 3;      // living men; the template's value serves beyond the fifth ground
  bool isHighLevel = false;   // strong group
  bool setOnce = false;       // the fight-start step has run
  bool isPulling = false;     // the men's pull animation is on
  bool posDone = false;       // declared for a line-up move that nothing starts
  Vector3 ropePos;            // declared, no behaviour
  bool lostFight = false;     // declared, no behaviour
  bool useOnce = false;       // declared, no behaviour
  int countMan = 0;           // declared, no behaviour
  float posZ = 0;             // enemy fall line: a man at world z <= posZ falls
  int counter = 0;            // declared, no behaviour
  int numberOfFallenGuy = 0;  // declared, no behaviour
  int powerNum = 1;           // power of one man: 1 weak, 2 strong
  Vector3 pullPos;            // declared, no behaviour
  Vector3 initialPosText;     // world position of the power label at the first frame
  float waitSecond = 0;       // seconds between a man's fall and his removal from the count

  // Fills the group with men; the level spawner calls it right after creating the group.
  void Go();
  void Start() override;
  void Update() override;
  // Men still falling when the group goes are destroyed with it.
  void OnDestroy() override;

  // The men's pull animation on.
  void StartAnimation();
  // The fall test for one man.
  void CheckPos(SceneObject* obj);
  // Counts one fallen man off; the last one ends the fight.
  void RemoveMan();

  Routine WaitFor();
  Routine FallDown(Ref<SceneObject> obj);
  Routine Wait();
  // Ends at once without effect.
  Routine LineUp();
  // Moves a man to desPos; part of the interface, nothing starts it.
  Routine takePos(Ref<Transform> tempTf, Vector3 desPos, int i);

  // The group's "Canvas" child, or nullptr.
  SceneObject* CanvasObject() const;

 private:
  // Puts the power label at initialPosText, unless it is still where it was put last.
  void HoldLabel(Transform* label);

  std::vector<Transform*> childScratch_;  // Update's copy of the child list, kept for reuse
  Transform* heldLabel_ = nullptr;        // the label last put at heldAt_ …
  std::uint64_t heldStamp_ = 0;           // … and its placement stamp right after
  Vector3 heldAt_;
};

}  // namespace crowdpull
