#include "engine/render/frustum.h"

#include <cmath>

namespace engine {

Frustum Frustum::FromMatrix(const Matrix4x4& m) {
  // Each plane is the last row of the matrix plus or minus one of the others.
  auto row = [&](int r) { return Vector4(m(r, 0), m(r, 1), m(r, 2), m(r, 3)); };
  const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  Frustum f;
  f.planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  return f;
}

bool Frustum::Intersects(const Bounds& box) const {
  const Vector3 c = box.center, e = box.extents;
  for (const Vector4& p : planes) {
    const float distance = p.x * c.x + p.y * c.y + p.z * c.z + p.w;
    const float reach = std::abs(p.x) * e.x + std::abs(p.y) * e.y + std::abs(p.z) * e.z;
    if (distance + reach < 0) return false;
  }
  return true;
}

}  // namespace engine
