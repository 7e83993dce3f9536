#pragma once
// World-space collision shapes and the exact tests between them: spheres and oriented boxes.
// Touching counts as overlapping.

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

bool ShapesOverlap(const WorldShape& a, const WorldShape& b);

// Where a ray first enters the shape, within maxDistance. A ray that starts inside the shape does
// not hit it. `direction` must be unit length.
bool RayHitsShape(const WorldShape& shape, const Vector3& origin, const Vector3& direction,
                  float maxDistance, float& distance, Vector3& normal);

}  // namespace engine
