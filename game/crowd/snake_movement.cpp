#include "game/crowd/snake_movement.h"

#include <algorithm>

#include "game/crowd/player_stampede_controller.h"
#include "game/math/smooth.h"

namespace crowdpull {

void SnakeMovement::Update() {
  Transform* men = transform();
  const int count = men->childCount();
  if (count < 2 || PlayerStampedeController::Instance()->Victory) return;
  const float dt = DT();
  // From the man behind the head down to the tail: each trails the next one by 1 unit.
  const std::vector<Transform*>& chain = men->children();  // moving men leaves it as it is
  for (int i = count - 2; i >= 0; --i) {
    desPos = chain[size_t(i) + 1]->position() - Vector3(0, 0, 1);
    Transform* man = chain[size_t(i)];
    const Vector3 p = man->position();
    man->SetPosition(SmoothTowards(p, desPos, dt, 15));
  }
}

}  // namespace crowdpull
