#include "engine/physics/sphere_collider.h"

#include <cmath>

namespace engine {

WorldShape SphereCollider::ShapeAt(const Vector3& position, const Quaternion& rotation,
                                   const Vector3& scale) const {
  const Vector3 worldCenter = position + rotation * Vector3::Scale(scale, center);
  const float factor =
      std::fmax(std::fabs(scale.x), std::fmax(std::fabs(scale.y), std::fabs(scale.z)));
  return WorldShape::Sphere(worldCenter, radius * factor);
}

}  // namespace engine
