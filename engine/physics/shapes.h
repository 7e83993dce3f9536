#pragma once
// World-space collision shapes and the exact tests between them: spheres and oriented boxes.
// Touching counts as overlapping.

#include <cmath>
#include <cstdint>

#include "engine/math/math.h"

namespace engine {

struct Aabb {
  Vector3 min;
  Vector3 max;
};

// Without early outs: whether boxes of a broadphase overlap is hard to guess, so six compares
// cost less than six chances of a mispredicted branch.
inline bool Overlaps(const Aabb& a, const Aabb& b) {
  return (a.min.x <= b.max.x) & (a.max.x >= b.min.x) & (a.min.y <= b.max.y) & (a.max.y >= b.min.y) &
         (a.min.z <= b.max.z) & (a.max.z >= b.min.z);
}

enum class ShapeKind : std::uint8_t { Sphere, Box };

struct WorldShape {
  ShapeKind kind = ShapeKind::Sphere;
  bool axisAligned = true;  // a box whose axes are the world axes
  Vector3 center;
  Vector3 half;  // box half extents along its axes; (r, r, r) for a sphere
  float radius = 0;
  Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};

  static WorldShape Sphere(const Vector3& center, float radius);
  static WorldShape Box(const Vector3& center, const Vector3& halfExtents,
                        const Quaternion& rotation);

  Aabb bounds() const;  // {center - reach(), center + reach()}
  // Half the extent of the world box around the shape.
  Vector3 reach() const;
};

// bool ShapesOverlap(const WorldShape& a, const WorldShape& b): below, inline.

// Where a ray first enters the shape, within maxDistance. A ray that starts inside the shape does
// not hit it. `direction` must be unit length.
bool RayHitsShape(const WorldShape& shape, const Vector3& origin, const Vector3& direction,
                  float maxDistance, float& distance, Vector3& normal);

// The tests of a sphere with anything and of two unturned boxes are inline: they run on every
// pair a broadphase finds.
namespace shapes_detail {

inline bool SphereSphere(const WorldShape& a, const WorldShape& b) {
  const float r = a.radius + b.radius;
  return (a.center - b.center).sqrMagnitude() <= r * r;
}

inline bool SphereBox(const WorldShape& sphere, const WorldShape& box) {
  const Vector3 d = sphere.center - box.center;
  float sqr = 0;
  for (int i = 0; i < 3; ++i) {
    const float along = Vector3::Dot(d, box.axis[i]);
    const float excess = std::fabs(along) - box.half[i];
    if (excess > 0) sqr += excess * excess;
  }
  return sqr <= sphere.radius * sphere.radius;
}

inline bool AlignedBoxes(const WorldShape& a, const WorldShape& b) {
  return std::fabs(a.center.x - b.center.x) <= a.half.x + b.half.x &&
         std::fabs(a.center.y - b.center.y) <= a.half.y + b.half.y &&
         std::fabs(a.center.z - b.center.z) <= a.half.z + b.half.z;
}

bool OrientedBoxes(const WorldShape& a, const WorldShape& b);

}  // namespace shapes_detail

inline bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
  namespace detail = shapes_detail;
  if (a.kind == ShapeKind::Sphere) {
    return b.kind == ShapeKind::Sphere ? detail::SphereSphere(a, b) : detail::SphereBox(a, b);
  }
  if (b.kind == ShapeKind::Sphere) return detail::SphereBox(b, a);
  if (a.axisAligned && b.axisAligned) return detail::AlignedBoxes(a, b);
  return detail::OrientedBoxes(a, b);
}

}  // namespace engine
