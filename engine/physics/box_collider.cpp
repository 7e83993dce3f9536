#include "engine/physics/box_collider.h"

namespace engine {

WorldShape BoxCollider::ShapeAt(const Vector3& position, const Quaternion& rotation,
                                const Vector3& scale) const {
  const Vector3 worldCenter = position + rotation * Vector3::Scale(scale, center);
  return WorldShape::Box(worldCenter, Vector3::Scale(scale, size) * 0.5f, rotation);
}

}  // namespace engine
