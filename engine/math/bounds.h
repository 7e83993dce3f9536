#pragma once

#include <ostream>
#include <utility>

#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

// An axis-aligned box given by its centre and its half size (extents).
struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  // Note: takes the full size, not the extents.
  constexpr Bounds(const Vector3& center, const Vector3& size)
      : center(center), extents(size * 0.5f) {}
  static constexpr Bounds FromMinMax(const Vector3& min, const Vector3& max) {
    return {(min + max) * 0.5f, max - min};
  }

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  constexpr void SetSize(const Vector3& s) { extents = s * 0.5f; }
  constexpr void SetMinMax(const Vector3& lo, const Vector3& hi) {
    extents = (hi - lo) * 0.5f;
    center = lo + extents;
  }
  constexpr void SetMin(const Vector3& lo) { SetMinMax(lo, max()); }
  constexpr void SetMax(const Vector3& hi) { SetMinMax(min(), hi); }

  // Inside or on the surface.
  constexpr bool Contains(const Vector3& p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  // True when the boxes overlap or touch.
  constexpr bool Intersects(const Bounds& o) const {
    const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z &&
           hi.z >= olo.z;
  }
  // Grows the box to include the point.
  constexpr void Encapsulate(const Vector3& p) {
    SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p));
  }
  constexpr void Encapsulate(const Bounds& b) {
    SetMinMax(Vector3::Min(min(), b.min()), Vector3::Max(max(), b.max()));
  }
  // Grows the size by amount on every axis (the extents by half of it).
  constexpr void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
  constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }

  // The point of the box nearest to p (p itself when inside).
  constexpr Vector3 ClosestPoint(const Vector3& p) const {
    return Vector3::Min(Vector3::Max(p, min()), max());
  }
  // Squared distance from p to the box; 0 inside.
  constexpr float SqrDistance(const Vector3& p) const {
    return (p - ClosestPoint(p)).sqrMagnitude();
  }
  // Distance along the ray to where it enters the box (0 when it starts inside).
  bool IntersectRay(const Ray& ray, float& distance) const;
  bool IntersectRay(const Ray& ray) const {
    float d = 0.0f;
    return IntersectRay(ray, d);
  }
};

constexpr bool operator==(const Bounds& a, const Bounds& b) {
  return a.center == b.center && a.extents == b.extents;
}
constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

inline std::ostream& operator<<(std::ostream& os, const Bounds& b) {
  return os << "Center: " << b.center << ", Extents: " << b.extents;
}

inline bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  const Vector3 lo = min(), hi = max();
  float tNear = 0.0f;
  float tFar = mathf::kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float o = ray.origin[axis];
    const float d = ray.direction[axis];
    if (d == 0.0f) {
      if (o < lo[axis] || o > hi[axis]) {
        distance = 0.0f;
        return false;
      }
      continue;
    }
    float t0 = (lo[axis] - o) / d;
    float t1 = (hi[axis] - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    tNear = mathf::Max(tNear, t0);
    tFar = mathf::Min(tFar, t1);
    if (tNear > tFar) {
      distance = 0.0f;
      return false;
    }
  }
  distance = tNear;
  return true;
}

}  // namespace engine
