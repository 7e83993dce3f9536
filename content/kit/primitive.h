#pragma once
// Ready objects in one call: a cube, a sphere or a flat plane with its mesh, renderer and a
// flat-coloured material, and on request a collider (solid or trigger) and a kinematic body, so
// that a scene author places things without knowing which components draw or collide.
//
//   SceneObject* cube = kit::CreatePrimitive(w, kit::Shape::Cube, "Player",
//                                            {.position = {0, 0.5f, 0}, .body = true});

#include <string_view>

#include "engine/core/world.h"
#include "engine/math/math.h"

namespace crowdpull::content::kit {

enum class Shape {
  Cube,    // a box of `size`, centred on the object
  Sphere,  // a ball of diameter size.x
  Plane,   // an upward quad of size.x by size.z on the object's y = 0
};

enum class Collide { None, Solid, Trigger };

struct PrimitiveSpec {
  engine::Vector3 position;          // world position (local under `parent`)
  engine::Vector3 size = {1, 1, 1};  // edge lengths; the object's scale stays one
  engine::Vector3 euler;             // rotation in degrees
  engine::Color color = {0.8f, 0.8f, 0.8f, 1};
  Collide collider = Collide::None;  // a box (cube, plane) or sphere matching the shape
  bool body = false;                 // a kinematic rigid body without gravity
  engine::Transform* parent = nullptr;
};

engine::SceneObject* CreatePrimitive(engine::World& w, Shape shape, std::string_view name,
                                     const PrimitiveSpec& spec = {});

}  // namespace crowdpull::content::kit
