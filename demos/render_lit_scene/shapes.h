#pragma once
// Hand-built meshes for the demo: a box, a UV sphere and a flat ground plane.

#include <memory>

#include "engine/render/mesh.h"

namespace demo {

std::shared_ptr<engine::Mesh> Box(engine::Vector3 size);
std::shared_ptr<engine::Mesh> Sphere(float radius, int segments, int rings);
// A plane on y = 0, `width` along x and `length` along z, its uv repeating every `tile` units.
std::shared_ptr<engine::Mesh> Ground(float width, float length, float tile);

}  // namespace demo
