/*
 * Offers rotation helpers in degrees. Many forward directly to Quaternion, while angle,
 * normalising and linear blending are computed here. Rot combines the angle with the unclamped
 * spherical blend.
 */
#include "game/math/q.h"

#include <cmath>

#include "game/math/m.h"

namespace crowdpull {

Quaternion Q::Euler(const Vector3& euler) { return Quaternion::Euler(euler); }
Quaternion Q::Euler(float x, float y, float z) { return Quaternion::Euler(x, y, z); }
Quaternion Q::LookRot(const Vector3& fwd, const Vector3& up) {
  return Quaternion::LookRotation(fwd, up);
}
Quaternion Q::AngAxis(float angle, const Vector3& axis) {
  return Quaternion::AngleAxis(angle, axis);
}
Quaternion Q::FromToRot(const Vector3& fromDir, const Vector3& toDir) {
  return Quaternion::FromToRotation(fromDir, toDir);
}
Quaternion Q::Inv(const Quaternion& rot) { return Quaternion::Inverse(rot); }

float Q::Ang(const Quaternion& a, const Quaternion& b) {
  // A quaternion and its negative are the same rotation, hence the absolute value. The cap keeps
  // rounding from pushing acos out of its domain.
  const float d = M::Min(std::fabs(Dot(a, b)), 1.0f);
  // Differences below about 0.16 degrees count as zero.
  return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * M::RadDeg;
}

Quaternion Q::Nor(const Quaternion& q) {
  const float len = std::sqrt(Dot(q, q));
  // Too short to give a direction, so O is returned instead of dividing.
  if (len < M::Epsilon) return O;
  return {q.x / len, q.y / len, q.z / len, q.w / len};
}

Quaternion Q::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return UnLerp(a, b, M::Clamp01(t));
}

Quaternion Q::UnLerp(const Quaternion& a, const Quaternion& b, float t) {
  // Blending toward -b when the two lie on opposite hemispheres keeps the path short and never
  // passes through the zero quaternion.
  const float s = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  return Nor({a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
              a.w + (s * b.w - a.w) * t});
}

Quaternion Q::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return Quaternion::Slerp(a, b, t);
}
Quaternion Q::UnSlerp(const Quaternion& a, const Quaternion& b, float t) {
  return Quaternion::SlerpUnclamped(a, b, t);
}

// Turns from a towards b by at most d degrees: 30 of 90 gives a blend of one third.
Quaternion Q::Rot(const Quaternion& a, const Quaternion& b, float d) {
  const float angle = Ang(a, b);
  // Avoids dividing by zero below.
  if (angle == 0.0f) return b;
  return UnSlerp(a, b, M::Min(1.0f, d / angle));
}

}  // namespace crowdpull
