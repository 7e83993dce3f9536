#pragma once
// Shared pieces of the physics tests: a behaviour that records the trigger events it hears, and
// helpers that build bodies and colliders in the current world.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace engine::physics_test {

struct Heard {
  bool enter;
  Collider* other;
  bool operator==(const Heard&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Heard& h) {
  return os << (h.enter ? "enter " : "exit ")
            << (h.other ? h.other->gameObject()->name() : std::string("null"));
}

class Recorder : public Behaviour {
 public:
  std::vector<Heard> heard;
  void OnTriggerEnter(Collider* other) override { heard.push_back({true, other}); }
  void OnTriggerExit(Collider* other) override { heard.push_back({false, other}); }
};

// Runs exactly `steps` frames of one physics step each.
inline void StepPhysics(World& world, int steps = 1) {
  for (int i = 0; i < steps; ++i) world.Step(world.time().fixedDeltaTime);
}

inline SceneObject* Object(World& world, const char* name, Vector3 at,
                           Transform* parent = nullptr) {
  SceneObject* o = world.CreateObject(name, parent);
  o->transform()->SetPosition(at);
  return o;
}

inline BoxCollider* Box(SceneObject* o, Vector3 size = Vector3::one(), bool trigger = false) {
  return o->AddComponent<BoxCollider>([&](BoxCollider& b) {
    b.size = size;
    b.isTrigger = trigger;
  });
}

inline SphereCollider* Sphere(SceneObject* o, float radius = 0.5f, bool trigger = false) {
  return o->AddComponent<SphereCollider>([&](SphereCollider& s) {
    s.radius = radius;
    s.isTrigger = trigger;
  });
}

inline RigidBody* Kinematic(SceneObject* o) {
  return o->AddComponent<RigidBody>([](RigidBody& b) { b.isKinematic = true; });
}

}  // namespace engine::physics_test
