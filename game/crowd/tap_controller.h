#pragma once
// TapController: the tap pull meter shown during a rope fight. A pointer swings between two
// borders across a bar; a tap freezes it for a second and pulls the crowd back by a length that
// grows with the crowd's power over the enemy group's power and with how near the bar's centre
// the pointer stood. Each tap shows a rating label.
//
// It sits on the crowd's tapManager object (a screen-space canvas), inactive outside fights.
// Child [0] holds little animated figures ([0, i, 0] animators) that jerk with every tap.

#include <array>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "game/frame/singleton.h"

namespace engine {
class Image;
}

namespace crowdpull {

class Player;

class TapController : public Singleton<TapController> {
 public:
  Ref<Image> tapBar;         // fill bar; emptied at Init
  Ref<SceneObject> pointer;  // the swinging pointer
  int enemyPower = 0;        // the fought group's power, refreshed
  int allyPower = 0;         // the crowd's manPower, refreshed
  float amountFill = 0;      // bar fill
  float power = 0;           // accumulated tap score; recorded only
  Ref<SceneObject> borderLeft;
  Ref<SceneObject> borderRight;
  // Rating labels: [0] a tap near the centre, [1] a middling tap, [2] a tap near an end.
  std::array<const Template*, 3> texts{};
  bool check = true;                    // no behaviour
  float countTime = 0;                  // used by Pct only
  std::vector<Ref<SceneObject>> toDes;  // rating labels shown since the last Init
  float increasePct = 0;                // tap strength from the power ratio, in [0.5, 2]
  float decreasePct = 0.1f;             // used by Pct only: fill lost per second
  float addPct = 0.25f;                 // used by Prepare only: fill per unit of increasePct
  float ratio = 0;                      // manPower / enemyPower at the last tap
  float reverseRatio = 0;               // enemyPower / manPower at the last tap; recorded only
  bool rotatingRight = false;           // the pointer moves towards the right border
  bool isClicked = false;               // a tap is being handled: the pointer stands still
  bool pullOnce = false;                // the current tap's pull is made (also the start lock)
  Ref<Player> player;                   // the crowd, taken at the first frame
  bool tttt = true;                     // taps locked
  float rotSpeed = 0.5f;                // pointer speed factor, set at the first frame
  float dis = 0;                        // pointer start to right border: half the swing
  float initialPos = 0;                 // pointer start x: the bar's centre
  Vector3 rightBorder;
  Vector3 leftBorder;
  Ref<Transform> bin;  // the empty child "Bin"

  // The meter of the crowd (the TapController on Player::tapManager), active or not, without
  // creating one; nullptr when the crowd has no meter.
  static TapController* Meter();

  void Start() override;
  void Update() override;

  // Resets the meter for a new fight.
  void Init();
  // enemyPower from the fought group, allyPower from the crowd.
  void UpdatePower();
  // Rates the tap by the pointer's distance from the centre and pulls.
  void PointerPower();
  // Starts the crowd's pull for a tap of level 1 (near an end), 2 (middling) or 3 (centre).
  void CalculatePower(int levelPointer);
  // The pull length CalculatePower uses for a power ratio and a tap level.
  static float PullLength(float ratio, int levelPointer);
  // Refreshes the powers and increasePct.
  void CalculatePct();
  // Every figure of child [0] and every man of the crowd jerks ("test1"); the argument is unused.
  void StartAnimation(bool isPullig);
  // Shows a copy of a rating label for 1 s.
  void PlayText(const Template* theText);

  Routine Timer();
  Routine ClickTimer();
  Routine ToDestroy(Ref<SceneObject> obj);

  // Not connected to the game: a slowly draining fill bar (Pct), its reset (Prepare) and a delayed
  // unlock (WaitFor).
  void Pct();
  void Prepare();
  Routine WaitFor();

  bool isFighting() const;

 private:
  Player* Crowd() const;
  // Reads the swing's ends, centre and speed from the bar as it is laid out now.
  void MeasureSwing();
  // After a change of the screen's size the canvas lays the bar out anew: the swing is measured
  // again and the pointer put back at the same share of it.
  void FollowScreenSize();

  RoutineHandle timer_;                         // the running Timer, restarted by every Init
  int measuredWidth_ = 0, measuredHeight_ = 0;  // the screen size the swing was measured at
  float pointerShare_ =
      0.5f;                   // the pointer's place on the swing, 0 at the left end, 1 at the right
  float centreShare_ = 0.5f;  // initialPos's place on the swing
};

}  // namespace crowdpull
