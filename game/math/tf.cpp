/*
 * Converts a placement held as position, Euler degrees and scale into quaternions and matrices on
 * demand. Nothing is cached, so changed fields take effect at the next call.
 */
#include "game/math/tf.h"

#include "game/math/m.h"
#include "game/math/q.h"

namespace crowdpull {

Tf::Tf(const Vector3& t_, const Quaternion& r_, const Vector3& s_) : t(t_), s(s_) {
  const Vector3 e = r_.eulerAngles();
  r = {M::Rep(e.x, 0.0f, 360.0f), M::Rep(e.y, 0.0f, 360.0f), M::Rep(e.z, 0.0f, 360.0f)};
  // Rep keeps 360 itself; a full turn reads as 0.
  for (int i = 0; i < 3; ++i)
    if (r[i] >= 360.0f) r[i] = 0.0f;
}

// Angles are stored as given, unlike the constructor, which wraps them into [0, 360).
void Tf::Set(const Vector3& t_, const Vector3& r_, const Vector3& s_) {
  t = t_;
  r = r_;
  s = s_;
}

Quaternion Tf::q() const { return Q::Euler(r); }

Vector3 Tf::Pnt(const Tf& tf, const Vector3& pos) {
  return Matrix4x4::TRS(tf.t, tf.q(), tf.s).MultiplyPoint3x4(pos);
}

// Every scale component must be non-zero, or the matrix has no inverse.
Vector3 Tf::InvPnt(const Tf& tf, const Vector3& pos) {
  return Matrix4x4::TRS(tf.t, tf.q(), tf.s).inverse().MultiplyPoint3x4(pos);
}

Vector3 Tf::Dir(const Quaternion& rot, const Vector3& dir) { return rot * dir; }
Vector3 Tf::Dir(const Vector3& rot, const Vector3& dir) { return Q::Euler(rot) * dir; }
Vector3 Tf::Rot(const Quaternion& rot, const Vector3& pos) { return rot * pos; }
Vector3 Tf::Rot(const Vector3& rot, const Vector3& pos) { return Q::Euler(rot) * pos; }

// Only the position is turned: (2, 0, 0) about (1, 0, 0) by 180 degrees around Y gives (0, 0, 0).
Vector3 Tf::RotAround(const Tf& tf, const Vector3& pnt, const Vector3& axis, float ang) {
  return pnt + Q::AngAxis(ang, axis) * (tf.t - pnt);
}

Quaternion Tf::LookAt(const Vector3& pos, const Vector3& tar) { return Q::LookRot(tar - pos); }

}  // namespace crowdpull
