#pragma once

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

namespace engine {

// A rotation as a unit quaternion (x, y, z, w). Angles are in degrees.
//
// Euler angles (x, y, z) mean: turn z degrees about Z, then x about X, then y about Y, all about
// the world axes, i.e. Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) *
// AngleAxis(z, forward). A positive angle about an axis turns clockwise when looking along the
// axis (left-handed): Euler(0, 90, 0) turns forward into right.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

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
        throw std::out_of_range("Quaternion index out of range");
    }
  }
  constexpr float operator[](int i) const { return const_cast<Quaternion&>(*this)[i]; }

  void Set(float nx, float ny, float nz, float nw) {
    x = nx;
    y = ny;
    z = nz;
    w = nw;
  }

  // Unit-length copy; identity when the quaternion is too short to normalise.
  Quaternion normalized() const;
  void Normalize() { *this = normalized(); }

  // The rotation as Euler angles, each in [0, 360). At x = 90 or 270 (gimbal lock) only y - z
  // (resp. y + z) is defined and z is reported as 0.
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& euler) { *this = Euler(euler); }
  // Angle in degrees and unit axis of the rotation; the angle is in [0, 360].
  void ToAngleAxis(float& angle, Vector3& axis) const;
  void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::up()) {
    *this = LookRotation(view, up);
  }
  void SetFromToRotation(const Vector3& from, const Vector3& to) {
    *this = FromToRotation(from, to);
  }

  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Angle in degrees between two rotations, in [0, 180]; 0 for rotations that compare equal.
  static float Angle(const Quaternion& a, const Quaternion& b);
  static Quaternion AngleAxis(float angle, const Vector3& axis);
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
  // The rotation that turns direction `from` into direction `to` along the shortest arc.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  // The rotation whose forward (+z) is `forward` and whose up (+y) leans towards `upwards`.
  // Identity for a zero forward; when forward and upwards are parallel, the rotation turns
  // Vector3::forward straight into `forward`.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
  static Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
  static Quaternion Normalize(const Quaternion& q) { return q.normalized(); }
  // Component-wise blend along the shorter way round, normalised; t clamped to [0, 1].
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Constant-speed turn along the shorter way round; t clamped to [0, 1].
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Turns from towards to by at most maxDegreesDelta; never passes `to`.
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                  float maxDegreesDelta);
};

// Composition: (a * b) * v == a * (b * v), i.e. b is applied first.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return {
      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
      a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates the vector.
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
  const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
  const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
          (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
          (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}

inline Quaternion& operator*=(Quaternion& a, const Quaternion& b) { return a = a * b; }

// Equal when the dot product exceeds 1 - 1e-6 (nearly the same rotation with the same sign).
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
  return Quaternion::Dot(a, b) > 1.0f - 1e-6f;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

// True when a and b turn every vector the same way (q and -q included).
inline bool SameRotation(const Quaternion& a, const Quaternion& b) {
  return std::fabs(Quaternion::Dot(a, b)) > 1.0f - 1e-6f;
}

inline std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
  return os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace engine
