#pragma once

#include <ostream>

#include "engine/math/mathf.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

// The plane of points p with Dot(normal, p) + distance == 0; normal is unit length.
struct Plane {
  Vector3 normal = Vector3::up();
  float distance = 0.0f;

  constexpr Plane() = default;
  // Through `point`, facing `normal` (normalised).
  Plane(const Vector3& normal, const Vector3& point)
      : normal(normal.normalized()), distance(-Vector3::Dot(this->normal, point)) {}
  Plane(const Vector3& normal, float distance) : normal(normal.normalized()), distance(distance) {}
  // Through three points; the normal follows Cross(b - a, c - a).
  Plane(const Vector3& a, const Vector3& b, const Vector3& c)
      : normal(Vector3::Cross(b - a, c - a).normalized()),
        distance(-Vector3::Dot(this->normal, a)) {}

  // Signed distance: positive on the side the normal points to.
  constexpr float GetDistanceToPoint(const Vector3& p) const {
    return Vector3::Dot(normal, p) + distance;
  }
  constexpr bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0.0f; }
  constexpr bool SameSide(const Vector3& a, const Vector3& b) const {
    const float da = GetDistanceToPoint(a), db = GetDistanceToPoint(b);
    return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
  }
  constexpr Vector3 ClosestPointOnPlane(const Vector3& p) const {
    return p - normal * GetDistanceToPoint(p);
  }
  constexpr Plane flipped() const {
    Plane r;
    r.normal = -normal;
    r.distance = -distance;
    return r;
  }
  void Flip() { *this = flipped(); }
  void SetNormalAndPosition(const Vector3& n, const Vector3& point) { *this = Plane(n, point); }
  void Translate(const Vector3& t) { distance -= Vector3::Dot(normal, t); }

  // Distance along the ray to the plane. False for a ray parallel to the plane (enter = 0) and for
  // a plane behind the ray's origin (enter = the negative distance).
  bool Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
    if (mathf::Approximately(along, 0.0f)) {
      enter = 0.0f;
      return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
  }
};

inline std::ostream& operator<<(std::ostream& os, const Plane& p) {
  return os << "(normal:" << p.normal << ", distance:" << p.distance << ')';
}

}  // namespace engine
