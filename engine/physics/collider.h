#pragma once
// Collider: a volume on a scene object that takes part in overlap queries, ray casts and trigger
// events. It follows its transform (position, rotation and scale) and belongs to the nearest
// RigidBody on its own object or an ancestor.

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/physics/shapes.h"

namespace engine {

class PhysicsWorld;
class RigidBody;

class Collider : public Component {
 public:
  ~Collider() override;

  Vector3 center;          // in the object's own space
  bool isTrigger = false;  // trigger volumes report enter/exit instead of blocking

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // The nearest rigid body on this object or an ancestor, looked up now (objects re-parent).
  RigidBody* attachedRigidbody() const;
  // The world-space axis-aligned box around the volume, from the transform as it is now.
  Bounds bounds() const;

  // The volume in world space for a world placement of the object: its shape for the rotation and
  // scale, centred at position + rotation * (scale * center).
  WorldShape ShapeAt(const Vector3& position, const Quaternion& rotation,
                     const Vector3& scale) const;
  WorldShape worldShape() const;
  // The same volume with the object at the world origin (its centre rotation * (scale * center)).
  virtual WorldShape ShapeAtOrigin(const Quaternion& rotation, const Vector3& scale) const = 0;

  // Which of the two volumes this is (SphereCollider or BoxCollider).
  ShapeKind shapeKind() const { return kind_; }

 protected:
  explicit Collider(ShapeKind kind);
  void OnAddedToObject() override;

 private:
  friend class PhysicsWorld;

  ShapeKind kind_;
  PhysicsWorld* physics_ = nullptr;
  int slot_ = -1;  // place in the physics world's collider table
  bool enabled_ = true;
};

}  // namespace engine
