/*
 * Fills each side by placing randomly picked buildings end to end, with `len` as the running
 * length, until it reaches kRoadLength; a failure on the left side skips the right.
 */
#include "game/modes/forward_house_spawner.h"

#include "engine/core/template.h"
#include "engine/physics/box_collider.h"
#include "game/math/rnd.h"

namespace crowdpull {

void ForwardHouseSpawner::Awake() { buildings = World::Current().LoadAllResources("Shop"); }

Vector3 ForwardHouseSpawner::GetSize(SceneObject* go) {
  auto* box = go ? go->GetComponent<BoxCollider>() : nullptr;
  if (!box) return Vector3::zero();
  return Vector3::Scale(box->size, go->transform()->lossyScale());
}

void ForwardHouseSpawner::CreateLeftBuildings() {
  if (LineSide(leftLen, false)) LineSide(rightLen, true);
}

bool ForwardHouseSpawner::LineSide(float& len, bool right) {
  World& world = World::Current();
  // The last building may overrun: depths of 30 stop at 120. A side already at full length gets
  // nothing more.
  while (len < kRoadLength) {
    // A road that no building can lengthen would never be lined: stop instead of spinning.
    if (buildings.empty()) {
      Debug::LogError("ForwardHouseSpawner: there are no building templates under \"Shop\"");
      return false;
    }
    const Template* pick = buildings[Rnd::Rng(0, int(buildings.size()))];
    const Quaternion rot = right ? Quaternion::Euler(0, 180, 0) : Quaternion::identity();
    SceneObject* house = world.Instantiate(*pick, Vector3::zero(), rot, transform());
    const Vector3 size = GetSize(house);
    if (size.z <= 0) {
      Debug::LogError("ForwardHouseSpawner: the building \"" + pick->name() +
                      "\" has no box trigger with a depth");
      Destroy(house);
      return false;
    }
    // Half the building's width puts a centred box's inner side on the road edge: a road 30 wide
    // and a building 10 wide give x = 20 or -20.
    const float x = right ? roadWidth / 2 + size.x / 2 : -size.x / 2 - roadWidth / 2;
    house->transform()->SetPosition(Vector3(x, 0, startZ + len + size.z / 2));
    len += size.z;
  }
  return true;
}

}  // namespace crowdpull
