/*
 * Copies the target's world position every update; without a target, nothing moves.
 */
#include "game/frame/follow.h"

namespace crowdpull {

void Follow::Update() {
  if (followTf) transform()->SetPosition(followTf->position());
}

}  // namespace crowdpull
