/*
 * A float vector with its operators and the geometry built on them: lengths, products, angles,
 * projections and movement towards a target. Small functions are defined inside the struct; those
 * that need the free operators follow after these, because a member body can only use namespace
 * functions declared before it. Slerp, RotateTowards, OrthoNormalize and SmoothDamp are only
 * declared here. Degenerate input mostly yields a defined result, such as a zero vector or a zero
 * angle, so callers need not test for it first. Angle and SignedAngle return degrees, whereas
 * RotateTowards takes radians.
 */
#pragma once

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace engine {

// A 3D vector. The world is left-handed: +x right, +y up, +z forward.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}
  // (v.x, v.y, 0).
  constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
  // Drops z.
  constexpr explicit operator Vector2() const { return {x, y}; }

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
  static constexpr Vector3 positiveInfinity() {
    return {mathf::kInfinity, mathf::kInfinity, mathf::kInfinity};
  }
  static constexpr Vector3 negativeInfinity() {
    return {mathf::kNegativeInfinity, mathf::kNegativeInfinity, mathf::kNegativeInfinity};
  }

  constexpr float& operator[](int i) {
    switch (i) {
      case 0:
        return x;
      case 1:
        return y;
      case 2:
        return z;
      default:
        throw std::out_of_range("Vector3 index out of range");
    }
  }
  // Casting away const is only a way to reuse the switch above; the element is read and returned
  // by value.
  constexpr float operator[](int i) const { return const_cast<Vector3&>(*this)[i]; }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Unit vector in the same direction; zero for vectors too short to have one.
  Vector3 normalized() const;
  // A vector of length 1e-5 or less becomes zero, so the result is not unit length in every case.
  void Normalize() { *this = normalized(); }
  void Set(float nx, float ny, float nz) {
    x = nx;
    y = ny;
    z = nz;
  }

  constexpr Vector3& operator+=(const Vector3& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vector3& operator-=(const Vector3& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr Vector3& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }

  static constexpr float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
  }
  // Swapping the arguments flips the sign. Cross(up, forward) is right, and its length is the
  // product of both lengths and the sine of the angle between them.
  static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(const Vector3& a, const Vector3& b);
  static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  // Replaces this vector with the result of the static two-argument overload.
  void Scale(const Vector3& s) { *this = Scale(*this, s); }
  static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
    return {mathf::Min(a.x, b.x), mathf::Min(a.y, b.y), mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
    return {mathf::Max(a.x, b.x), mathf::Max(a.y, b.y), mathf::Max(a.z, b.z)};
  }
  // A t outside [0, 1] extrapolates: from 2 to 10, t = 0.25 gives 4 and t = 1.5 gives 14.
  static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, mathf::Clamp01(t));
  }
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
  // Unsigned angle in degrees between the two directions, in [0, 180].
  static float Angle(const Vector3& from, const Vector3& to);
  // Angle in degrees from `from` to `to`; positive when AngleAxis(angle, axis) turns one
  // towards the other (so forward -> right about up is +90).
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
  static Vector3 Project(const Vector3& v, const Vector3& onNormal);
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
  static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal);
  // Makes `normal` unit length and `tangent` unit length and perpendicular to it.
  static void OrthoNormalize(Vector3& normal, Vector3& tangent);

  // Turns the direction of a towards b along the great circle while the length goes linearly;
  // t is clamped to [0, 1]. Opposite directions turn about an arbitrary perpendicular axis.
  static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
  static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
  // Turns current towards target by at most maxRadiansDelta and changes its length by at most
  // maxMagnitudeDelta; never passes the target.
  static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta);
  // velocity is state that the caller keeps between calls: each call reads it and writes back the
  // new value, so pass the same variable every step and use a separate one for each value being
  // smoothed.
  static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime);
};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(const Vector3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator*(float s, const Vector3& a) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator/(const Vector3& a, float s) { return {a.x / s, a.y / s, a.z / s}; }

// Equal when within 1e-5 of each other.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
  // Compares squared distances, 1e-10 being the square of 1e-5, which avoids a square root. Such
  // closeness is not transitive: a may equal b and b equal c while a and c differ.
  return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }

inline std::ostream& operator<<(std::ostream& os, const Vector3& v) {
  return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

constexpr Vector2 ToVector2(const Vector3& v) { return {v.x, v.y}; }
constexpr Vector3 ToVector3(Vector2 v) { return {v.x, v.y, 0.0f}; }
// Ground-plane helpers: (x, z) of a 3D vector and back at height y.
constexpr Vector2 ToVector2XZ(const Vector3& v) { return {v.x, v.z}; }
// The second component of v lands in z, so (3, 4) with y = 2 becomes (3, 2, 4).
constexpr Vector3 ToVector3XZ(Vector2 v, float y = 0.0f) { return {v.x, y, v.y}; }

inline Vector3 Vector3::normalized() const {
  const float m = magnitude();
  // The threshold keeps tiny lengths out of the division. (3, 0, 4) has length 5 and becomes (0.6,
  // 0, 0.8).
  return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
}

inline float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

inline Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target,
                                    float maxDistanceDelta) {
  const Vector3 d = target - current;
  const float sq = d.sqrMagnitude();
  // The zero test comes first so that the division below never sees a zero length, even with a
  // negative delta. A negative delta skips the arrival test and moves away from the target.
  if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  // Going from the origin towards (10, 0, 0) with a delta of 3 gives (3, 0, 0), and with -3 gives
  // (-3, 0, 0).
  return current + d / std::sqrt(sq) * maxDistanceDelta;
}

inline Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
  const float sq = v.sqrMagnitude();
  // Comparing squares spares the square root for vectors that are short enough. A zero vector
  // never passes this test, so it is not divided by its length.
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

inline float Vector3::Angle(const Vector3& from, const Vector3& to) {
  // A zero-length input has no direction; the angle is then reported as 0.
  if (from.sqrMagnitude() * to.sqrMagnitude() < 1e-30f) return 0.0f;
  // The inputs need not be unit length, because both atan2 arguments carry the same factor, the
  // product of the two lengths.
  return std::atan2(Cross(from, to).magnitude(), Dot(from, to)) * mathf::kRad2Deg;
}

inline float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  // The cross product of forward and right points up, so the angle is +90 about up and -90 about
  // down.
  return Angle(from, to) * mathf::Sign(Dot(axis, Cross(from, to)));
}

inline Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
  const float sq = onNormal.sqrMagnitude();
  if (sq < 1e-30f) return zero();
  // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0) gives
  // the factor 6 / 4 = 1.5 and the result (3, 0, 0).
  return onNormal * (Dot(v, onNormal) / sq);
}

inline Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  // What remains is the part perpendicular to the normal. If the normal is almost zero, Project
  // returns zero and v comes back unchanged.
  return v - Project(v, planeNormal);
}

// The normal must be unit length, as nothing here divides by its length. (1, -1, 0) against (0, 1,
// 0) has dot product -1 and gives (1, 1, 0).
constexpr Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
  return direction - 2.0f * Dot(normal, direction) * normal;
}

}  // namespace engine
