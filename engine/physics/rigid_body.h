#pragma once
// RigidBody: makes its scene object a body the physics step moves and trigger volumes report.
//
// A dynamic body (isKinematic false) is integrated every physics step: gravity when useGravity,
// drag, frozen axes, then position and rotation. A kinematic body moves only where it is put
// (through its transform or MovePosition/MoveRotation). There is no contact solver: bodies pass
// through each other, and only trigger enter/exit events come out of the physics step.

#include <optional>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/physics/rigidbody_constraints.h"

namespace engine {

class PhysicsWorld;

enum class ForceMode {
  Force,           // mass-dependent, spread over the next physics step (newtons)
  Acceleration,    // mass-independent, spread over the next physics step
  Impulse,         // mass-dependent, applied to the velocity at once
  VelocityChange,  // mass-independent, applied to the velocity at once
};

class RigidBody final : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  bool isKinematic = false;
  bool useGravity = true;
  Vector3 velocity;         // world units per second
  Vector3 angularVelocity;  // world axis times radians per second
  float mass = 1.0f;
  float drag = 0.0f;          // velocity *= 1 / (1 + drag * dt) every step
  float angularDrag = 0.05f;  // the same for angularVelocity
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  // The transform's world placement.
  Vector3 position() const;
  Quaternion rotation() const;

  // Moves the body to a world placement at the next physics step (kinematic or not).
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  // Force and Acceleration accumulate until the next step; Impulse and VelocityChange change the
  // velocity now. Kinematic bodies ignore forces.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

  // A sleeping body skips the next physics step's integration and then wakes on its own; forces
  // and moves wake it at once.
  void Sleep() { sleeping_ = true; }
  void WakeUp() { sleeping_ = false; }
  bool IsSleeping() const { return sleeping_; }

 protected:
  void OnAddedToObject() override;

 private:
  friend class PhysicsWorld;
  // One physics step of integration (dynamic bodies) and pending moves (all bodies).
  void Integrate(const Vector3& gravity, float dt);

  PhysicsWorld* physics_ = nullptr;
  int index_ = -1;  // slot in the physics world's body list
  bool sleeping_ = false;
  Vector3 pendingAcceleration_;
  std::optional<Vector3> pendingPosition_;
  std::optional<Quaternion> pendingRotation_;
};

}  // namespace engine
