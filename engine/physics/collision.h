#pragma once
// Records handed to game code about a contact or a ray hit. The physics step makes no collision
// records itself (there is no contact solver); game code builds them where it needs one.

#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

// A 3-D contact with another body: its collider and the rigid body that collider belongs to.
struct Collision {
  Ref<Collider> collider;
  Ref<RigidBody> rigidbody;

  // The other body's object: the rigid body's when there is one, else the collider's.
  SceneObject* gameObject() const {
    if (RigidBody* body = rigidbody.get()) return body->gameObject();
    if (Collider* c = collider.get()) return c->gameObject();
    return nullptr;
  }
  Transform* transform() const {
    SceneObject* object = gameObject();
    return object ? object->transform() : nullptr;
  }
};

// A 2-D contact: only the other object is known.
struct Collision2D {
  Ref<SceneObject> object;

  SceneObject* gameObject() const { return object.get(); }
  Transform* transform() const { return object ? object->transform() : nullptr; }
};

// Where a ray met a collider.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Collider* collider = nullptr;

  Transform* transform() const { return collider ? collider->transform() : nullptr; }
  RigidBody* rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
};

}  // namespace engine
