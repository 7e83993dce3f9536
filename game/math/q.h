#pragma once
// Q: rotation short-hands. Angles in degrees.

#include "game/common.h"

namespace crowdpull {

class Q {
 public:
  static constexpr Quaternion O{0.0f, 0.0f, 0.0f, 1.0f};  // identity

  // z degrees about Z, then x about X, then y about Y.
  static Quaternion Euler(const Vector3& euler);
  static Quaternion Euler(float x, float y, float z);
  // Forward (+Z) along fwd, up leaning toward `up`.
  static Quaternion LookRot(const Vector3& fwd, const Vector3& up = Vector3::up());
  static Quaternion AngAxis(float angle, const Vector3& axis);
  static Quaternion FromToRot(const Vector3& fromDir, const Vector3& toDir);
  static Quaternion Inv(const Quaternion& rot);
  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Angle between the rotations in degrees; 0 when they (nearly) coincide.
  static float Ang(const Quaternion& a, const Quaternion& b);
  // Unit length; the identity when q is (nearly) zero.
  static Quaternion Nor(const Quaternion& q);
  // Component-wise blend along the shorter way, normalised; t clamped / not clamped.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion UnLerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion UnSlerp(const Quaternion& a, const Quaternion& b, float t);
  // a turned toward b by at most d degrees.
  static Quaternion Rot(const Quaternion& a, const Quaternion& b, float d);
};

}  // namespace crowdpull
