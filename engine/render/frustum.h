#pragma once
// Frustum: the six planes of a camera's view volume, for skipping what it cannot see.

#include <array>

#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector4.h"

namespace engine {

struct Frustum {
  // Planes (a, b, c, d) with a·x + b·y + c·z + d >= 0 inside: left, right, bottom, top, near, far.
  std::array<Vector4, 6> planes;

  // The planes of a projection × view matrix (OpenGL clip space, depth -1 .. 1).
  static Frustum FromMatrix(const Matrix4x4& viewProjection);
  // False only when the box lies wholly outside one of the planes.
  bool Intersects(const Bounds& box) const;
};

}  // namespace engine
