#pragma once
// BoxCollider: a box of `size` around `center`, turned and scaled with its object.

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  BoxCollider() : Collider(ShapeKind::Box) {}

  Vector3 size = Vector3::one();  // full edge lengths in the object's own space

  WorldShape ShapeAtOrigin(const Quaternion& rotation, const Vector3& scale) const override;
};

}  // namespace engine
