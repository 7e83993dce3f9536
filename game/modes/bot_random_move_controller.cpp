/*
 * Eases the yaw toward a timed random heading, then overwrites the body's velocity along the new
 * forward.
 */
#include "game/modes/bot_random_move_controller.h"

#include "engine/physics/rigid_body.h"
#include "game/math/m.h"
#include "game/math/rnd.h"
#include "game/modes/ground_body.h"

namespace crowdpull {

void BotRandomMoveController::Start() { KeepOnGround(go()); }

void BotRandomMoveController::Update() {
  RigidBody* body = rb();
  if (!body) return;
  if (!IsPlaying()) {
    body->velocity = Vector3::zero();
    return;
  }
  dt += DT();
  // With t and dt left at 0, the first playing frame of any duration draws a heading.
  if (t < dt) {
    dt = 0;
    t = Rnd::Rng(minTime, maxTime);
    angle = Rnd::Ang();
  }
  curAngle = M::Lerp(curAngle, angle, DT() * rotSpeed);
  tf()->SetRotation(Quaternion::Euler(0, curAngle, 0));
  body->velocity = tf()->forward() * velocity;
}

}  // namespace crowdpull
