#pragma once
// The physics module: rigid bodies (RigidBody), box and sphere colliders (BoxCollider,
// SphereCollider) with trigger events, and the queries below. There is no contact solver.
//
// Physics: the static face of the current world's PhysicsWorld. Layer masks select colliders by
// their object's layer; disabled colliders and inactive objects are never returned. Queries see
// colliders as the last physics step placed them (see PhysicsWorld); SyncTransforms() or
// SetAutoSyncTransforms(true) brings them up to date with transforms changed since.

#include <vector>

#include "engine/core/layers.h"
#include "engine/math/math.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

class Physics {
 public:
  static Vector3 gravity();
  static void SetGravity(const Vector3& gravity);
  static bool autoSyncTransforms();
  static void SetAutoSyncTransforms(bool on);
  static void SyncTransforms();

  // Colliders touching the volume, in creation order.
  static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                              int layerMask = kAllLayers,
                                              bool includeTriggers = true);
  static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation = Quaternion::identity(),
                                           int layerMask = kAllLayers, bool includeTriggers = true);
  static bool CheckSphere(const Vector3& center, float radius, int layerMask = kAllLayers,
                          bool includeTriggers = true);
  static bool CheckBox(const Vector3& center, const Vector3& halfExtents,
                       const Quaternion& orientation = Quaternion::identity(),
                       int layerMask = kAllLayers, bool includeTriggers = true);

  // The nearest collider the ray enters within maxDistance. Colliders the ray starts inside are
  // not hit.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = mathf::kInfinity, int layerMask = kDefaultRaycastLayers,
                      bool includeTriggers = true);
  static bool Raycast(const Vector3& origin, const Vector3& direction,
                      float maxDistance = mathf::kInfinity, int layerMask = kDefaultRaycastLayers,
                      bool includeTriggers = true);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = mathf::kInfinity,
                      int layerMask = kDefaultRaycastLayers, bool includeTriggers = true);
  // Every collider the ray enters, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = mathf::kInfinity,
                                            int layerMask = kDefaultRaycastLayers,
                                            bool includeTriggers = true);

 private:
  static PhysicsWorld& Current();
};

}  // namespace engine
