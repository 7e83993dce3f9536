#include "game/modes/player_drag_controller.h"

#include "engine/physics/rigid_body.h"
#include "game/math/m.h"
#include "game/modes/ground_body.h"

namespace crowdpull {

void PlayerDragController::Start() { KeepOnGround(go()); }

void PlayerDragController::Update() {
  RigidBody* body = rb();
  if (!body) return;
  if (!IsPlaying() && !isPlaying) {
    body->velocity = Vector3::zero();
    return;
  }
  // A press that went down on a control of the UI stays the UI's until it goes up.
  const bool forGame = PointerForGame();
  if (IsDown() && forGame) {
    mp = MP();
    staPos = tf()->position();
  }
  // The release's place counts too: it may have come with no move before it.
  if ((IsClick() || IsUp()) && forGame) {
    const Vector3 p = MP();
    pos = staPos + Vector3((p.x - mp.x) * posScl, 0, (p.y - mp.y) * posScl);
  }
  dis = Vector3::Distance(tf()->position(), pos);
  if (dis < 0.1f) {
    tf()->SetPosition(pos);
    body->velocity = Vector3::zero();
  } else {
    tf()->LookAt(pos);
    body->velocity = tf()->forward() * (M::Clamp01(dis / disTh) * speed);
  }
}

}  // namespace crowdpull
