/*
 * Registers a collider with the physics of its object's world, unregisters it on destruction, and
 * works out its world-space shape and bounds from the transform on each call.
 */
#include "engine/physics/collider.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {

Collider::Collider(ShapeKind kind) : kind_(kind) {}

// Joins the physics of its object's world, which need not be the current one.
void Collider::OnAddedToObject() { gameObject()->world().System<PhysicsWorld>().Add(this); }

Collider::~Collider() {
  // physics_ starts out null, so a collider that never joined a physics world has nothing to
  // leave.
  if (physics_) physics_->Remove(this);
}

RigidBody* Collider::attachedRigidbody() const {
  return gameObject() ? gameObject()->GetComponentInParent<RigidBody>() : nullptr;
}

WorldShape Collider::ShapeAt(const Vector3& position, const Quaternion& rotation,
                             const Vector3& scale) const {
  WorldShape shape = ShapeAtOrigin(rotation, scale);
  // ShapeAtOrigin has already turned and scaled the centre offset, so only the translation is left
  // to add.
  shape.center = position + shape.center;
  return shape;
}

WorldShape Collider::worldShape() const {
  const Transform* t = transform();
  return ShapeAt(t->position(), t->rotation(), t->lossyScale());
}

Bounds Collider::bounds() const {
  const Aabb box = worldShape().bounds();
  return Bounds::FromMinMax(box.min, box.max);
}

}  // namespace engine
