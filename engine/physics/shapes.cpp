/*
 * Builds world-space spheres and boxes, boxes them in axis-aligned bounds, and tests them by
 * projecting onto their axes. The factories make every size non-negative, which the overlap and
 * ray tests rely on. RayHitsShape picks the ray test by kind; both expect a direction of unit
 * length, write distance and normal only on a hit, and report no hit for a ray that starts inside.
 */
#include "engine/physics/shapes.h"

#include <cmath>

namespace engine {
namespace shapes_detail {

// Separating-axis test of two oriented boxes: the 3 + 3 face normals and the 9 edge cross
// products. A small epsilon on the absolute rotation keeps near-parallel edges from producing
// false separations out of rounding.
bool OrientedBoxes(const WorldShape& a, const WorldShape& b) {
  constexpr float kEpsilon = 1e-6f;
  float r[3][3], absR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = Vector3::Dot(a.axis[i], b.axis[j]);
      absR[i][j] = std::fabs(r[i][j]) + kEpsilon;
    }
  const Vector3 d = b.center - a.center;
  const float t[3] = {Vector3::Dot(d, a.axis[0]), Vector3::Dot(d, a.axis[1]),
                      Vector3::Dot(d, a.axis[2])};
  const Vector3& ea = a.half;
  const Vector3& eb = b.half;
  // The strict comparison counts touching boxes as overlapping: two aligned boxes of half size 1
  // with centres 2 apart give 2 against just over 2, which does not separate them.
  for (int i = 0; i < 3; ++i) {
    const float rb = eb.x * absR[i][0] + eb.y * absR[i][1] + eb.z * absR[i][2];
    if (std::fabs(t[i]) > ea[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea.x * absR[0][j] + ea.y * absR[1][j] + ea.z * absR[2][j];
    // The offset is already expressed along a's axes, so column j of r carries it onto b's axis j.
    const float proj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::fabs(proj) > ra + eb[j]) return false;
  }
  // The axis tested is a's axis i crossed with b's axis j. Each box's own edge along that product
  // adds nothing, so only its other two axes enter the radii.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      const float proj = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::fabs(proj) > ra + rb) return false;
    }
  }
  return true;
}

}  // namespace shapes_detail

namespace {

bool RaySphere(const WorldShape& s, const Vector3& origin, const Vector3& dir, float maxDistance,
               float& distance, Vector3& normal) {
  const Vector3 m = origin - s.center;
  // Squared distance from the centre less the squared radius; a start exactly on the surface gives
  // 0 and counts as inside.
  const float c = m.sqrMagnitude() - s.radius * s.radius;
  if (c <= 0) return false;  // starts inside
  const float b = Vector3::Dot(m, dir);
  if (b > 0) return false;  // outside and pointing away
  const float disc = b * b - c;
  if (disc < 0) return false;
  // The smaller root is the entry point. From 5 units before the centre of a sphere of radius 1, b
  // is -5, c is 24 and disc is 1, so t is 4.
  const float t = -b - std::sqrt(disc);
  if (t > maxDistance) return false;
  distance = t;
  normal = (origin + dir * t - s.center).normalized();
  return true;
}

bool RayBox(const WorldShape& box, const Vector3& origin, const Vector3& dir, float maxDistance,
            float& distance, Vector3& normal) {
  const Vector3 rel = origin - box.center;
  float tNear = -mathf::kInfinity, tFar = mathf::kInfinity;
  int nearAxis = -1;
  float nearSign = 1;
  bool inside = true;
  // Clips the ray to the slab between each pair of faces. It hits only if the latest entry comes
  // no later than the earliest exit.
  for (int i = 0; i < 3; ++i) {
    const float o = Vector3::Dot(rel, box.axis[i]);
    const float d = Vector3::Dot(dir, box.axis[i]);
    const float h = box.half[i];
    if (std::fabs(o) > h) inside = false;
    // A ray parallel to these faces never crosses them: it either misses outright or this axis
    // sets no limit. Skipping it also avoids dividing by zero.
    if (std::fabs(d) < 1e-12f) {
      if (std::fabs(o) > h) return false;
      continue;
    }
    float t0 = (-h - o) / d, t1 = (h - o) / d;
    float sign = -1;  // entering through the -axis face
    // A ray running against the axis meets the +axis face first, so the swap also flips the
    // normal's sign.
    if (t0 > t1) {
      std::swap(t0, t1);
      sign = 1;
    }
    if (t0 > tNear) {
      tNear = t0;
      nearAxis = i;
      nearSign = sign;
    }
    tFar = std::fmin(tFar, t1);
    if (tNear > tFar) return false;
  }
  // A negative tNear puts the box behind the origin, and nearAxis stays -1 when the direction is
  // zero along every axis.
  if (inside || nearAxis < 0 || tNear < 0 || tNear > maxDistance) return false;
  distance = tNear;
  normal = box.axis[nearAxis] * nearSign;
  return true;
}

}  // namespace

WorldShape WorldShape::Sphere(const Vector3& center, float radius) {
  WorldShape s;
  s.kind = ShapeKind::Sphere;
  s.center = center;
  s.radius = std::fabs(radius);
  s.half = Vector3(s.radius, s.radius, s.radius);
  return s;
}

WorldShape WorldShape::Box(const Vector3& center, const Vector3& halfExtents,
                           const Quaternion& rotation) {
  WorldShape s;
  s.kind = ShapeKind::Box;
  s.center = center;
  s.half = Vector3(std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z));
  // Only the vector part is checked, so a w of -1, which is the same rotation as 1, counts as
  // unrotated too.
  const bool identity = std::fabs(rotation.x) < 1e-7f && std::fabs(rotation.y) < 1e-7f &&
                        std::fabs(rotation.z) < 1e-7f;
  s.axisAligned = identity;
  if (!identity) {
    s.axis[0] = rotation * Vector3::right();
    s.axis[1] = rotation * Vector3::up();
    s.axis[2] = rotation * Vector3::forward();
  }
  return s;
}

Vector3 WorldShape::reach() const {
  if (kind == ShapeKind::Sphere || axisAligned) return half;
  // Each world axis sums what the three box axes contribute to it: half sizes of 1 turned 45
  // degrees about z reach about 1.41 in x and y, and 1 in z.
  Vector3 e;
  for (int i = 0; i < 3; ++i)
    e[i] = std::fabs(axis[0][i]) * half.x + std::fabs(axis[1][i]) * half.y +
           std::fabs(axis[2][i]) * half.z;
  return e;
}

Aabb WorldShape::bounds() const {
  const Vector3 e = reach();
  return {center - e, center + e};
}

bool RayHitsShape(const WorldShape& shape, const Vector3& origin, const Vector3& direction,
                  float maxDistance, float& distance, Vector3& normal) {
  return shape.kind == ShapeKind::Sphere
             ? RaySphere(shape, origin, direction, maxDistance, distance, normal)
             : RayBox(shape, origin, direction, maxDistance, distance, normal);
}

}  // namespace engine
