// Player: the finish formation beyond the end line.

#include <vector>

#include "game/crowd/player.h"

namespace crowdpull {

void Player::AutoPositioning(Transform* endingLinePos) {
  if (powerCanvas) powerCanvas->SetActive(false);
  Transform* men = Men();
  if (!men || !endingLinePos) return;
  const float lineZ = endingLinePos->position().z;
  const std::vector<Transform*> order = men->children();
  int ind = 0;
  for (auto it = order.rbegin(); it != order.rend(); ++it, ++ind)
    StartCoroutine(AutoPos((*it)->gameObject(), ind, lineZ));
}

Routine Player::AutoPos(Ref<SceneObject> obj, int ind, float posZ) {
  if (!obj) co_return;
  // Rows of seven make an arrow pointing forward (5, 6, 7, 8, 7, 6, 5 beyond the line at
  // x = 2..8); each next row stands 2 units further back.
  const int a = ind % 7;
  const int r = ind / 7;
  const float z = (a <= 3 ? posZ + 5 + float(a) : posZ + 11 - float(a)) - 2.0f * float(r);
  const Vector3 target(float(a) + 2, obj->transform()->position().y, z);
  while (obj && Vector3::Distance(obj->transform()->position(), target) > 0.1f) {
    Transform* t = obj->transform();
    t->SetPosition(Vector3::MoveTowards(t->position(), target, DT() * 7.5f));
    co_await NextFrame();
  }
}

}  // namespace crowdpull
