/*
 * A float vector of four components in which w is treated like the other three: it counts in
 * lengths, dot products, interpolation and equality. Conversions from shorter vectors fill the
 * absent components with 0 unless a w is given, and those to shorter vectors simply drop the rest.
 * MoveTowards is defined after the free operators because its body uses them, while the functions
 * inside the struct spell out their components.
 */
#pragma once

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z = 0.0f, float w = 0.0f) : x(x), y(y), z(z), w(w) {}
  constexpr explicit Vector4(const Vector3& v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}
  // z and w are not listed, so they take their member defaults of 0.
  constexpr explicit Vector4(Vector2 v) : x(v.x), y(v.y) {}
  constexpr explicit operator Vector3() const { return {x, y, z}; }
  constexpr explicit operator Vector2() const { return {x, y}; }
  // Drops w without dividing by it, so this is not a perspective divide.
  constexpr Vector3 xyz() const { return {x, y, z}; }

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  constexpr float& operator[](int i) {
    switch (i) {
      case 0:
        return x;
      case 1:
        return y;
      case 2:
        return z;
      case 3:
        return w;
      default:
        throw std::out_of_range("Vector4 index out of range");
    }
  }
  // Shares the switch of the writable overload; the cast changes nothing in the object, and an
  // index outside 0 to 3 throws.
  constexpr float operator[](int i) const { return const_cast<Vector4&>(*this)[i]; }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector4 normalized() const {
    const float m = magnitude();
    // Lengths of 1e-5 or less give zero instead of a division by almost nothing. (1, 1, 1, 1) has
    // length 2 and becomes (0.5, 0.5, 0.5, 0.5).
    return m > 1e-5f ? Vector4{x / m, y / m, z / m, w / m} : zero();
  }
  void Normalize() { *this = normalized(); }

  constexpr Vector4& operator+=(const Vector4& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    w += o.w;
    return *this;
  }
  constexpr Vector4& operator-=(const Vector4& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    w -= o.w;
    return *this;
  }
  constexpr Vector4& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    w *= s;
    return *this;
  }
  constexpr Vector4& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    w /= s;
    return *this;
  }

  static constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float Distance(const Vector4& a, const Vector4& b) {
    // The free operator- is not yet declared at this point, hence the subtraction by component.
    return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}.magnitude();
  }
  static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
    return {mathf::Min(a.x, b.x), mathf::Min(a.y, b.y), mathf::Min(a.z, b.z), mathf::Min(a.w, b.w)};
  }
  static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
    return {mathf::Max(a.x, b.x), mathf::Max(a.y, b.y), mathf::Max(a.z, b.z), mathf::Max(a.w, b.w)};
  }
  // Takes any t: 0 gives a, and values below 0 or above 1 continue along the line past the ends.
  static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.w + (b.w - a.w) * t};
  }
  static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, mathf::Clamp01(t));
  }
  static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
  static Vector4 Project(const Vector4& v, const Vector4& onNormal) {
    const float sq = onNormal.sqrMagnitude();
    // There is no direction to project onto when onNormal is almost zero, and the division below
    // would blow up.
    if (sq < 1e-30f) return zero();
    // onNormal may have any length: (1, 2, 3, 4) onto (0, 0, 0, 2) gives f = 8 / 4 = 2 and the
    // result (0, 0, 0, 4).
    const float f = Dot(v, onNormal) / sq;
    return {onNormal.x * f, onNormal.y * f, onNormal.z * f, onNormal.w * f};
  }
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(const Vector4& a, float s) {
  return {a.x * s, a.y * s, a.z * s, a.w * s};
}
constexpr Vector4 operator*(float s, const Vector4& a) { return a * s; }
constexpr Vector4 operator/(const Vector4& a, float s) {
  return {a.x / s, a.y / s, a.z / s, a.w / s};
}

// Equal when within 1e-5 of each other.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
  // The limit is the square of 1e-5, so no root is needed. All four differences share it: two
  // vectors can be closer than 1e-5 on each axis and still compare as different.
  return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

inline std::ostream& operator<<(std::ostream& os, const Vector4& v) {
  return os << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

inline Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target,
                                    float maxDistanceDelta) {
  const Vector4 d = target - current;
  const float sq = d.sqrMagnitude();
  // Returning early for sq == 0 protects the division below. The sign check matters because
  // squaring would hide a negative delta, which is meant to move away from the target.
  if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  // From zero towards (2, 2, 2, 2) the distance is 4, so a delta of 1 adds 0.5 to each component.
  return current + d / std::sqrt(sq) * maxDistanceDelta;
}

}  // namespace engine
