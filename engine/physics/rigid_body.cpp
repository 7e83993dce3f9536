/*
 * Holds a rigid body's requested moves and forces between physics steps and turns them into a new
 * transform. Moves and the Force and Acceleration modes wait in pending fields, while Impulse and
 * VelocityChange alter the velocity at once. PhysicsWorld::FixedStep calls Integrate before it
 * syncs the colliders, so the same step's pairs are found at the new placement.
 */
#include "engine/physics/rigid_body.h"

#include <cmath>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

Vector3 Frozen(Vector3 v, RigidbodyConstraints c, RigidbodyConstraints fx, RigidbodyConstraints fy,
               RigidbodyConstraints fz) {
  if (HasFlags(c, fx)) v.x = 0;
  if (HasFlags(c, fy)) v.y = 0;
  if (HasFlags(c, fz)) v.z = 0;
  return v;
}

}  // namespace

RigidBody::RigidBody() = default;

// Joins the physics of its object's world, which need not be the current one.
void RigidBody::OnAddedToObject() { gameObject()->world().System<PhysicsWorld>().Add(this); }

RigidBody::~RigidBody() {
  // Null when the body never joined a world or that world was destroyed first.
  if (physics_) physics_->Remove(this);
}

Vector3 RigidBody::position() const { return transform()->position(); }

Quaternion RigidBody::rotation() const { return transform()->rotation(); }

void RigidBody::MovePosition(const Vector3& target) {
  pendingPosition_ = target;
  sleeping_ = false;
}

void RigidBody::MoveRotation(const Quaternion& target) {
  pendingRotation_ = target.normalized();
  sleeping_ = false;
}

void RigidBody::AddForce(const Vector3& force, ForceMode mode) {
  if (isKinematic) return;
  sleeping_ = false;
  // A mass of zero or less makes Force and Impulse add nothing, though the body still wakes.
  const float inverseMass = mass > 0 ? 1.0f / mass : 0.0f;
  switch (mode) {
    case ForceMode::Force:
      pendingAcceleration_ += force * inverseMass;
      break;
    case ForceMode::Acceleration:
      pendingAcceleration_ += force;
      break;
    case ForceMode::Impulse:
      velocity += force * inverseMass;
      break;
    case ForceMode::VelocityChange:
      velocity += force;
      break;
  }
}

void RigidBody::Integrate(const Vector3& gravity, float dt) {
  Transform* t = transform();
  if (pendingPosition_) t->SetPosition(*std::exchange(pendingPosition_, std::nullopt));
  if (pendingRotation_) t->SetRotation(*std::exchange(pendingRotation_, std::nullopt));
  if (isKinematic) {
    pendingAcceleration_ = Vector3::zero();
    return;
  }
  // Pending moves were already applied above; only forces gathered before Sleep() are dropped,
  // along with this step's gravity.
  if (sleeping_) {
    sleeping_ = false;
    pendingAcceleration_ = Vector3::zero();
    return;
  }
  using C = RigidbodyConstraints;
  Vector3 v = velocity + std::exchange(pendingAcceleration_, Vector3::zero()) * dt;
  if (useGravity) v += gravity * dt;
  // Dividing keeps the factor between 0 and 1, so strong drag slows but never reverses: drag 2
  // with dt 0.5 halves the velocity. Freezing comes last and so also removes gravity along a
  // frozen axis.
  v *= 1.0f / (1.0f + std::fmax(drag, 0.0f) * dt);
  velocity = Frozen(v, constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);

  Vector3 w = angularVelocity * (1.0f / (1.0f + std::fmax(angularDrag, 0.0f) * dt));
  angularVelocity =
      Frozen(w, constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ);

  if (velocity.sqrMagnitude() > 0) t->SetPosition(t->position() + velocity * dt);
  const float speed = angularVelocity.magnitude();
  if (speed > 0) {
    // Multiplying on the left turns about the world axis.
    const float degrees = speed * dt * mathf::kRad2Deg;
    t->SetRotation(Quaternion::AngleAxis(degrees, angularVelocity / speed) * t->rotation());
  }
}

}  // namespace engine
