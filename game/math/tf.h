#pragma once
// Tf: a plain transform record (position t, Euler rotation r in degrees, scale s) and the point
// and direction conversions built on it.

#include "game/common.h"

namespace crowdpull {

class Tf {
 public:
  Vector3 t{0.0f, 0.0f, 0.0f};  // position
  Vector3 r{0.0f, 0.0f, 0.0f};  // rotation, Euler angles in degrees
  Vector3 s{1.0f, 1.0f, 1.0f};  // scale

  Tf() = default;
  explicit Tf(const Vector3& t_) : t(t_) {}
  Tf(const Vector3& t_, const Vector3& r_, const Vector3& s_ = Vector3::one())
      : t(t_), r(r_), s(s_) {}
  // r read back as Euler angles, each in [0, 360).
  Tf(const Vector3& t_, const Quaternion& r_, const Vector3& s_ = Vector3::one());

  void Set(const Vector3& t_, const Vector3& r_, const Vector3& s_);
  // The rotation of r.
  Quaternion q() const;

  // pos scaled by s, rotated by q, then moved by t.
  static Vector3 Pnt(const Tf& tf, const Vector3& pos);
  // The inverse of Pnt.
  static Vector3 InvPnt(const Tf& tf, const Vector3& pos);
  static Vector3 Dir(const Quaternion& rot, const Vector3& dir);
  static Vector3 Dir(const Vector3& rot, const Vector3& dir);
  // pos rotated about the origin.
  static Vector3 Rot(const Quaternion& rot, const Vector3& pos);
  static Vector3 Rot(const Vector3& rot, const Vector3& pos);
  // The record's position turned ang degrees about the line through pnt along axis.
  static Vector3 RotAround(const Tf& tf, const Vector3& pnt, const Vector3& axis, float ang);
  static Quaternion LookAt(const Vector3& pos, const Vector3& tar);
};

}  // namespace crowdpull
