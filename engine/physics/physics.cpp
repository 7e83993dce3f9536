/*
 * Hands each call to the PhysicsWorld of the world that is current at that moment and keeps no
 * state of its own. Overlaps and checks first pack their arguments into a WorldShape, while the
 * rays funnel into one PhysicsWorld::Raycast whose two output pointers select what is reported.
 * Results come back by value, so a caller's list is unaffected by later queries.
 */
#include "engine/physics/physics.h"

#include "engine/core/world.h"

namespace engine {

// Looked up again for each call, so a change of current world takes effect with the next one.
PhysicsWorld& Physics::Current() { return World::Current().System<PhysicsWorld>(); }

Vector3 Physics::gravity() { return Current().gravity(); }
void Physics::SetGravity(const Vector3& gravity) { Current().SetGravity(gravity); }
bool Physics::autoSyncTransforms() { return Current().autoSyncTransforms; }
void Physics::SetAutoSyncTransforms(bool on) { Current().autoSyncTransforms = on; }
void Physics::SyncTransforms() { Current().SyncTransforms(); }

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              bool includeTriggers) {
  std::vector<Collider*> found;
  Current().Overlap(WorldShape::Sphere(center, radius), layerMask, includeTriggers, found);
  return found;
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           bool includeTriggers) {
  std::vector<Collider*> found;
  // Normalizing takes the quaternion's length out of play: doubling all four components of the
  // orientation gives the same box.
  Current().Overlap(WorldShape::Box(center, halfExtents, orientation.normalized()), layerMask,
                    includeTriggers, found);
  return found;
}

bool Physics::CheckSphere(const Vector3& center, float radius, int layerMask,
                          bool includeTriggers) {
  return Current().Check(WorldShape::Sphere(center, radius), layerMask, includeTriggers);
}

bool Physics::CheckBox(const Vector3& center, const Vector3& halfExtents,
                       const Quaternion& orientation, int layerMask, bool includeTriggers) {
  return Current().Check(WorldShape::Box(center, halfExtents, orientation.normalized()), layerMask,
                         includeTriggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask, bool includeTriggers) {
  // The hit is written only on success; after a miss it still holds what the caller had in it.
  return Current().Raycast(origin, direction, maxDistance, layerMask, includeTriggers, &hit,
                           nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, bool includeTriggers) {
  return Current().Raycast(origin, direction, maxDistance, layerMask, includeTriggers, nullptr,
                           nullptr);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      bool includeTriggers) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, includeTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            bool includeTriggers) {
  std::vector<RaycastHit> hits;
  // The returned bool is dropped because an empty list already says that nothing was hit.
  Current().Raycast(origin, direction, maxDistance, layerMask, includeTriggers, nullptr, &hits);
  return hits;
}

}  // namespace engine
