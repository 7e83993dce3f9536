#pragma once
// The vertex layout of the renderer's world-space passes (blob shadows, trails, debug lines):
// position, uv and colour, nine floats a vertex, drawn from the renderer's world vertex buffer.

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine::gl {

inline void PushVertex(std::vector<float>& d, const Vector3& p, float u, float v, const Color& c) {
  const float values[9] = {p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a};
  d.insert(d.end(), values, values + 9);
}

// Two triangles a b c, a c d.
inline void PushQuad(std::vector<float>& d, const Vector3 (&p)[4], const Vector2 (&uv)[4],
                     const Color (&c)[4]) {
  static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
  for (int i : kOrder) PushVertex(d, p[i], uv[i].x, uv[i].y, c[i]);
}

}  // namespace engine::gl
