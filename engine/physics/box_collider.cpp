/*
 * Builds the box with its centre scaled before it is rotated, and with half edge lengths.
 */
#include "engine/physics/box_collider.h"

namespace engine {

WorldShape BoxCollider::ShapeAtOrigin(const Quaternion& rotation, const Vector3& scale) const {
  return WorldShape::Box(rotation * Vector3::Scale(scale, center),
                         Vector3::Scale(scale, size) * 0.5f, rotation);
}

}  // namespace engine
