#pragma once

#include <ostream>

#include "engine/math/vector3.h"

namespace engine {

// A half line from origin along a unit direction.
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward();

  constexpr Ray() = default;
  // The direction is normalised.
  Ray(const Vector3& origin, const Vector3& direction)
      : origin(origin), direction(direction.normalized()) {}

  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

inline std::ostream& operator<<(std::ostream& os, const Ray& r) {
  return os << "Origin: " << r.origin << ", Dir: " << r.direction;
}

}  // namespace engine
