/*
 * Turns the reported moments of a run into camera shakes, vibration, score pops and points. The
 * static calls fetch the scene's component through InScene and do nothing without one; each effect
 * then checks its own switch. Points go into the shared GameController::Score, and the HUD is
 * given the new total straight after each change.
 */
#include "game/crowd/feel.h"

#include "game/Scripts/Main/enum.h"
#include "game/crowd/a_crowd.h"
#include "game/crowd/camera_controller.h"
#include "game/crowd/player.h"
#include "game/frame/field.h"
#include "game/frame/game_controller.h"
#include "game/modes/character.h"
#include "game/ui/canvas_controller.h"

namespace crowdpull {
namespace {

// The settings the inspector shows and edits (not the state the routines keep).
const bool kFields = (FieldRegistry::Add<Feel>("shakeOnHit", &Feel::shakeOnHit),
                      FieldRegistry::Add<Feel>("shakeOnFall", &Feel::shakeOnFall),
                      FieldRegistry::Add<Feel>("vibrate", &Feel::vibrate),
                      FieldRegistry::Add<Feel>("scorePops", &Feel::scorePops),
                      FieldRegistry::Add<Feel>("scoreCounts", &Feel::scoreCounts),
                      FieldRegistry::Add<Feel>("pointsPerEnemy", &Feel::pointsPerEnemy),
                      FieldRegistry::Add<Feel>("pointsPerManAtEnd", &Feel::pointsPerManAtEnd),
                      FieldRegistry::Add<Feel>("popSeconds", &Feel::popSeconds),
                      FieldRegistry::Add<Feel>("popHeight", &Feel::popHeight));

}  // namespace

Feel* Feel::InScene() {
  // Looked up again only when the last one is gone (a scene reload).
  static Ref<Feel> cached;
  if (!cached) cached = FindObjectOfType<Feel>();
  return cached.get();
}

// Amounts of 0 or less are dropped, so a call can raise the score but not lower it.
void Feel::AddPoints(int points) {
  if (!scoreCounts || points <= 0) return;
  GameController::Score += float(points);
  A::CC()->HudScore(GameController::Score);
}

void Feel::Pop(const Vector3& at, int n) const {
  if (scorePops && n > 0) ShowScorePop(at + Vector3(0, popHeight, 0), n, popSeconds);
}

void Feel::AlliesJoined(const Vector3& at, int men) {
  if (Feel* f = InScene()) f->Pop(at, men);
}

void Feel::EnemyPulledDown(const Vector3& at) {
  Feel* f = InScene();
  if (!f) return;
  // With scoring off the pop shows 1, for the man himself, since no points are given then.
  f->Pop(at, f->scoreCounts ? f->pointsPerEnemy : 1);
  f->AddPoints(f->pointsPerEnemy);
}

void Feel::ObstacleHit() {
  Feel* f = InScene();
  if (!f) return;
  if (f->shakeOnHit) A::CM()->Shake();
  if (f->vibrate) A::Vibrate(Vib::Medium);
}

void Feel::OurManFell() {
  Feel* f = InScene();
  if (f && f->shakeOnFall) A::CM()->Shake();
}

void Feel::MeterTapped() {
  Feel* f = InScene();
  if (f && f->vibrate) A::Vibrate(Vib::Light);
}

void Feel::OnRunEnding(bool completed) {
  // With 3 men at the end line, 2 points per man and level 4 this adds 3 * 2 * 4 = 24 points. A
  // lost run adds none but still vibrates.
  if (completed)
    if (const Player* crowd = A::Player())
      AddPoints(crowd->countTakePos * pointsPerManAtEnd * GameController::Level);
  if (vibrate) A::Vibrate(completed ? Vib::Success : Vib::Error);
}

}  // namespace crowdpull
