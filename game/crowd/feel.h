#pragma once
// Feel: what a run does besides its sounds to make its moments felt. The camera shakes when an
// obstacle knocks one of our men off and when one of ours falls over the fight line; the device
// vibrates on meter taps, knocks, wins and losses (only while the stored vibration setting is on);
// a "+N" pops up where allies join and where an enemy is pulled down; and the run's score counts:
// points for every enemy pulled down and, at the finish, for every man that reached the end line
// times the level number. The score is carried into the next level and reset by a game over as
// the game controller always does with it, so the best score and the new-best screen follow.
//
// Each piece is a switch of this component, part of the scene data; a new component has all of
// them off, and so has a scene without one: the game then plays, scores and looks as it did
// without it. "Main" places one with every switch on.
//
// The static call points below are where the game reports these moments; they do nothing when
// the scene has no Feel. Effects that want the same moments (particles) can hook in beside them.

#include "engine/core/handle.h"
#include "game/frame/mb.h"
#include "game/frame/run_hooks.h"

namespace crowdpull {

class Feel : public MB, public RunHooks {
 public:
  bool shakeOnHit = false;   // the camera rig's shake when an obstacle knocks one of ours off
  bool shakeOnFall = false;  // the shake when one of ours falls over the fight line
  bool vibrate = false;      // taps, knocks, wins and losses (respects GameController::IsVibration)
  bool scorePops = false;    // "+N" over allies joining and enemies pulled down
  bool scoreCounts = false;  // the points below go to the run's score
  int pointsPerEnemy = 1;    // for each enemy man pulled down in a fight
  int pointsPerManAtEnd = 1;  // × the level number, for each man that reached the end line
  float popSeconds = 1;       // how long a "+N" stays
  float popHeight = 2.5f;     // how far above the men it appears

  // The scene's Feel, or nullptr.
  static Feel* InScene();

  // Call points.
  static void AlliesJoined(const Vector3& at, int men);  // a waiting group joined the crowd
  static void EnemyPulledDown(const Vector3& at);        // an enemy of the fought group fell
  static void ObstacleHit();                             // an obstacle knocked one of ours off
  static void OurManFell();                              // one of ours fell over the fight line
  static void MeterTapped();                             // a tap on the pull meter counted

  // The run ends: a completed level adds its finish points (the crowd's men that reached the end
  // line × pointsPerManAtEnd × the level number) before the game controller stores the score.
  void OnRunEnding(bool completed) override;

 private:
  void AddPoints(int points);
  void Pop(const Vector3& at, int n) const;
};

}  // namespace crowdpull
