/*
 * Gives the collider's sphere relative to the object's origin; a scale of (1, -3, 2) triples the
 * radius.
 */
#include "engine/physics/sphere_collider.h"

#include <cmath>

namespace engine {

WorldShape SphereCollider::ShapeAtOrigin(const Quaternion& rotation, const Vector3& scale) const {
  const float factor =
      std::fmax(std::fabs(scale.x), std::fmax(std::fabs(scale.y), std::fabs(scale.z)));
  return WorldShape::Sphere(rotation * Vector3::Scale(scale, center), radius * factor);
}

}  // namespace engine
