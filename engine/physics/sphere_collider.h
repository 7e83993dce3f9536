#pragma once
// SphereCollider: a sphere of `radius` around `center`; the radius grows with the largest of the
// object's three scale factors, so a sphere stays a sphere.

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider final : public Collider {
 public:
  SphereCollider() : Collider(ShapeKind::Sphere) {}

  float radius = 0.5f;  // in the object's own space

  WorldShape ShapeAtOrigin(const Quaternion& rotation, const Vector3& scale) const override;
};

}  // namespace engine
