#pragma once
// The engine's primitive shapes, in the engine's numbering.

namespace engine {

enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

}  // namespace engine
