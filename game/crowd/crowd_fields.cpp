/*
 * Ties text names to member pointers of the crowd's components, so that tools can reach a setting
 * by component type and name. One function makes all the entries, grouped by component, and keeps
 * no state of its own.
 */
#include "game/crowd/crowd_fields.h"

#include "game/crowd/camera_controller.h"
#include "game/crowd/crowd_effects.h"
#include "game/crowd/feel.h"
#include "game/crowd/group_enemy.h"
#include "game/crowd/man.h"
#include "game/crowd/player.h"
#include "game/crowd/player_stampede_controller.h"
#include "game/crowd/tap_controller.h"
#include "game/frame/field.h"

namespace crowdpull {

void RegisterCrowdFields() {
  using R = FieldRegistry;
  // The compiler checks the member pointer but not the text: a renamed member fails to build here,
  // while a mistyped name compiles and is registered under the wrong spelling.
  R::Add<Player>("waitSecondAfterWin", &Player::waitSecondAfterWin);
  R::Add<Player>("fightPressureAfter", &Player::fightPressureAfter);
  R::Add<Player>("fightPressureEvery", &Player::fightPressureEvery);
  R::Add<Player>("fightPressureStep", &Player::fightPressureStep);
  R::Add<PlayerStampedeController>("initialSpeed", &PlayerStampedeController::initialSpeed);
  R::Add<PlayerStampedeController>("speed", &PlayerStampedeController::speed);
  R::Add<Man>("controlSensitivity", &Man::controlSensitivity);
  R::Add<Man>("speedX", &Man::speedX);
  R::Add<Man>("posX", &Man::posX);
  R::Add<Man>("posY", &Man::posY);
  R::Add<GroupEnemy>("waitSecond", &GroupEnemy::waitSecond);
  R::Add<TapController>("decreasePct", &TapController::decreasePct);
  R::Add<TapController>("addPct", &TapController::addPct);
  // The same six pairs stand in kFields of camera_controller.cpp, so a renamed or added setting
  // has to change in both lists to keep them equal. The offsets and fight poses are left out
  // because Start, Update and the routines overwrite them.
  R::Add<CameraController>("isSmooth", &CameraController::isSmooth);
  R::Add<CameraController>("smoothSpeed", &CameraController::smoothSpeed);
  R::Add<CameraController>("shakeDuration", &CameraController::shakeDuration);
  R::Add<CameraController>("shakeMagnitude", &CameraController::shakeMagnitude);
  R::Add<CameraController>("zoomDuration", &CameraController::zoomDuration);
  R::Add<CameraController>("zoomMagnitude", &CameraController::zoomMagnitude);
  R::Add<Feel>("shakeOnHit", &Feel::shakeOnHit);
  R::Add<Feel>("shakeOnFall", &Feel::shakeOnFall);
  R::Add<Feel>("vibrate", &Feel::vibrate);
  R::Add<Feel>("scorePops", &Feel::scorePops);
  R::Add<Feel>("scoreCounts", &Feel::scoreCounts);
  R::Add<Feel>("pointsPerEnemy", &Feel::pointsPerEnemy);
  R::Add<Feel>("pointsPerManAtEnd", &Feel::pointsPerManAtEnd);
  R::Add<Feel>("popSeconds", &Feel::popSeconds);
  R::Add<Feel>("popHeight", &Feel::popHeight);
  // These eight pairs also match kFields in crowd_effects.cpp; the particle systems themselves are
  // not listed.
  R::Add<CrowdEffects>("gatePass", &CrowdEffects::gatePass);
  R::Add<CrowdEffects>("pickUp", &CrowdEffects::pickUp);
  R::Add<CrowdEffects>("fall", &CrowdEffects::fall);
  R::Add<CrowdEffects>("finish", &CrowdEffects::finish);
  R::Add<CrowdEffects>("gateSparks", &CrowdEffects::gateSparks);
  R::Add<CrowdEffects>("pickUpPuffs", &CrowdEffects::pickUpPuffs);
  R::Add<CrowdEffects>("fallSpray", &CrowdEffects::fallSpray);
  R::Add<CrowdEffects>("finishConfetti", &CrowdEffects::finishConfetti);
}

}  // namespace crowdpull
