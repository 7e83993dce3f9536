#include "game/modes/player_joystick_controller.h"

#include "engine/physics/rigid_body.h"
#include "game/math/ang.h"
#include "game/math/m.h"
#include "game/modes/ground_body.h"

namespace crowdpull {

void PlayerJoystickController::Start() { KeepOnGround(go()); }

void PlayerJoystickController::Update() {
  RigidBody* body = rb();
  if (!body) return;
  if (!IsPlaying() && !isPlaying) {
    body->velocity = Vector3::zero();
    return;
  }
  // A press that went down on a control of the UI stays the UI's until it goes up.
  const bool forGame = PointerForGame();
  if (IsDown() && forGame) mp = MP();
  if (IsClick() && forGame) {
    const Vector3 p = MP();
    dis = Vector3::Distance(mp, p);
    if (dis > radius) mp = p + (mp - p).normalized() * radius;
    // With the pointer on the anchor there is no direction: keep the heading.
    if (dis > 0) tf()->SetRotation(Quaternion::Euler(0, Ang::LookForward(mp, p), 0));
    body->velocity = tf()->forward() * (M::Clamp01(dis / radius) * speed);
  }
  if (IsUp()) body->velocity = Vector3::zero();
}

}  // namespace crowdpull
