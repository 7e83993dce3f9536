#pragma once
// CrowdEffects: bursts of particles at the run's moments: sparks where the head passes a gate
// (blue for power up, red for down), a puff where waiting men join, spray where a man falls and
// confetti when the crowd crosses the end line. Each moment has its own switch, off by default
// (the run shows no particles); the scene that wants them sets the switches and hands over the
// particle systems to burst.
//
// The game calls the static operations at those moments; they do nothing when no effects object
// is in the scene, its switch is off, or nothing shows the world (a headless run), so they never
// change how a run plays.

#include "engine/core/handle.h"
#include "engine/render/particle_system.h"
#include "game/frame/mb.h"

namespace crowdpull {

class CrowdEffects : public MB {
 public:
  bool gatePass = false;  // sparks where the head passes a gate
  bool pickUp = false;    // a puff where waiting men join
  bool fall = false;      // spray where a man falls off (ours or the enemy's)
  bool finish = false;    // confetti over the end line
  int gateSparks = 24, pickUpPuffs = 10, fallSpray = 14, finishConfetti = 90;  // particles a burst

  Ref<ParticleSystem> powerUpSparks, powerDownSparks, puff, spray, confetti;

  static void GatePassed(const Vector3& at, bool powerUp);
  static void PickedUp(const Vector3& at, int men);
  static void Fell(const Vector3& at);
  static void Finished(const Vector3& at);

 private:
  // The live effects of the current world while it is shown, else null.
  static CrowdEffects* Shown();
};

}  // namespace crowdpull
