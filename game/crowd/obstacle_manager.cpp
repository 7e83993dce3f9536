/*
 * Puts one obstacle in its place across the track and then moves it every frame in the way of its
 * kind. Start reads the kind from the object's name, places the object and only then records the
 * positions that the later motion relies on. Update picks the motion by that stored kind, and
 * direction flags carry the state of the back-and-forth motions from frame to frame. The track
 * height has to be set before Start, because placing happens once.
 */
#include "game/crowd/obstacle_manager.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "game/crowd/crowd_parts.h"
#include "game/crowd/player.h"
#include "game/math/rnd.h"
#include "game/math/smooth.h"

namespace crowdpull {

// The whole name is compared, so a renamed template silently becomes kind 1.
int ObstacleManager::GetInd() const {
  const std::string& name = gameObject()->name();
  if (name == "Obstacle_05(Clone)") return 5;
  if (name == "Obstacle_04(Clone)") return 4;
  if (name == "Obstacle_03(Clone)") return 3;
  if (name == "Obstacle_02(Clone)") return 2;
  return 1;
}

void ObstacleManager::PlaceObstacle(int ind) {
  if (callOnce) return;
  callOnce = true;
  Transform* t = transform();
  // The z given at spawning is kept; only x and height are chosen here.
  const float z = t->position().z;
  switch (ind) {
    case 1:
      t->SetPosition(Vector3(5, posY - 1, z));
      t->SetRotation(Quaternion::Euler(0, 180, 0));
      break;
    case 2:
    case 3:
      t->SetPosition(Vector3(5, posY + 8, z));
      break;
    case 4:
      t->SetPosition(Vector3(Rnd::Bool() ? 3.0f : 7.0f, posY + 0.1f, z));
      break;
    case 5:
      // Kind 5 waits at x 14, beyond the track's right bound of 9, and its strike of 7 units ends
      // at x 7.
      t->SetPosition(Vector3(14, posY + 3, z));
      break;
    default:
      break;  // not moved, but counts as placed
  }
}

void ObstacleManager::Start() {
  initialX = transform()->position().x;
  obsInx = GetInd();
  PlaceObstacle(obsInx);
  if (obsInx == 1) {
    Transform* part = ChildOrNull(ChildOrNull(transform(), 0), 0);
    slider = part ? part->gameObject() : nullptr;
  }
  if (obsInx == 5) {
    // Read after PlaceObstacle, since both ends of the strike are measured from the placed
    // position.
    initialPos = transform()->position();
    desPos = initialPos + Vector3(-7, 0, 0);
  }
}

void ObstacleManager::Update() {
  switch (obsInx) {
    case 1:
      Kind1();
      break;
    case 2:
    case 3:
      Swing();
      break;
    case 4:
      transform()->Rotate(Vector3(0, -2, 0), Space::Self);
      break;  // per frame
    case 5:
      Kind5();
      break;
    default:
      break;
  }
}

void ObstacleManager::Kind1() {
  if (!slider) return;
  Transform* t = slider->transform();
  const Vector3 p = t->localPosition();
  const Vector3 target(rotatingRight ? 10.0f : -10.0f, p.y, p.z);
  t->SetLocalPosition(Vector3::MoveTowards(p, target, DT() * 10));
  // Turning at 9.9 rather than at the target of 10 means the slider need not land exactly on it.
  // One crossing takes about two seconds at 10 units a second.
  const float x = t->localPosition().x;
  if (x >= 9.9f) rotatingRight = false;
  if (x <= -9.9f) rotatingRight = true;
}

// The tested z is a quaternion component, not an angle: for a turn about z alone it is the sine of
// half the angle. So 0.675 lies near 85 degrees and 0.4 near 47. The pendulum swings at 150
// degrees a second around the middle and at 80 further out.
void ObstacleManager::Swing() {
  Transform* t = transform();
  rotSpeed = std::fabs(t->rotation().z) > 0.4f ? 0.8f : 1.5f;
  const bool right = rotatingRight;
  t->Rotate(Vector3(0, 0, (right ? -100 : 100) * rotSpeed * DT()), Space::Self);
  const float z = t->rotation().z;  // after the turn, for both tests
  if (right && z <= -0.675f) rotatingRight = false;
  if (!right && z >= 0.675f) rotatingRight = true;
  isFromRight = z >= 0;
}

void ObstacleManager::Kind5() {
  Transform* t = transform();
  Collider* volume = gameObject()->GetComponentInChildren<Collider>(true);
  const Vector3 p = t->position();
  if (obs5Left) {
    t->SetPosition(SmoothTowards(p, desPos, DT(), 10));
    if (t->position() == desPos) {
      // Switched off for the way back, about 1.4 seconds for 7 units at 5 a second, and on again
      // once home, ready for the next strike.
      if (volume) volume->SetEnabled(false);
      obs5Left = false;
    }
  } else {
    t->SetPosition(Vector3::MoveTowards(p, initialPos, DT() * 5));
    if (t->position() == initialPos) {
      if (volume) volume->SetEnabled(true);
      obs5Left = true;
    }
  }
}

void ObstacleManager::Obs1(SceneObject* go) { Player::Instance()->RemoveMan(go, fromRight, false); }
void ObstacleManager::Obs2(SceneObject* go) { Player::Instance()->RemoveMan(go, fromRight, false); }
void ObstacleManager::Obs3(SceneObject* go) { Player::Instance()->RemoveMan(go, fromRight, false); }
void ObstacleManager::Obs4(SceneObject* go) { Player::Instance()->RemoveMan(go, fromRight, false); }

Routine ObstacleManager::Obs5(Vector3 target) {
  // The strike of kind 5 as one out-and-back motion.
  Transform* t = transform();
  const Vector3 home = t->position();
  while (!(t->position() == target)) {
    const Vector3 p = t->position();
    t->SetPosition(SmoothTowards(p, target, DT(), 10));
    co_await NextFrame();
  }
  while (!(t->position() == home)) {
    t->SetPosition(Vector3::MoveTowards(t->position(), home, DT() * 5));
    co_await NextFrame();
  }
}

}  // namespace crowdpull
