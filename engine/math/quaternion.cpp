#include "engine/math/quaternion.h"

#include <cmath>

namespace engine {

namespace {

constexpr double kDegPerRad = 57.295779513082320876798;
constexpr double kRadPerDeg = 0.017453292519943295769;

// Wraps degrees into [0, 360), including values that round up to 360 in float.
float WrapDegrees(double deg) {
  double r = std::fmod(deg, 360.0);
  if (r < 0.0) r += 360.0;
  float f = static_cast<float>(r);
  if (f >= 360.0f) f = 0.0f;
  return f;
}

// Rotation from an orthonormal basis (the rotated right, up and forward axes).
Quaternion FromBasis(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis) {
  // Matrix element (row, column): column c is the image of axis c.
  const double m00 = xAxis.x, m10 = xAxis.y, m20 = xAxis.z;
  const double m01 = yAxis.x, m11 = yAxis.y, m21 = yAxis.z;
  const double m02 = zAxis.x, m12 = zAxis.y, m22 = zAxis.z;
  const double trace = m00 + m11 + m22;
  double qx, qy, qz, qw;
  if (trace > 0.0) {
    const double s = std::sqrt(trace + 1.0) * 2.0;
    qw = 0.25 * s;
    qx = (m21 - m12) / s;
    qy = (m02 - m20) / s;
    qz = (m10 - m01) / s;
  } else if (m00 > m11 && m00 > m22) {
    const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
    qw = (m21 - m12) / s;
    qx = 0.25 * s;
    qy = (m01 + m10) / s;
    qz = (m02 + m20) / s;
  } else if (m11 > m22) {
    const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
    qw = (m02 - m20) / s;
    qx = (m01 + m10) / s;
    qy = 0.25 * s;
    qz = (m12 + m21) / s;
  } else {
    const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    qw = (m10 - m01) / s;
    qx = (m02 + m20) / s;
    qy = (m12 + m21) / s;
    qz = 0.25 * s;
  }
  const Quaternion q{static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz),
                     static_cast<float>(qw)};
  return q.normalized();
}

}  // namespace

Quaternion Quaternion::normalized() const {
  const float m = std::sqrt(Dot(*this, *this));
  if (m < 1e-6f) return identity();
  return {x / m, y / m, z / m, w / m};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  const float dot = std::fabs(Dot(a, b));
  if (dot > 1.0f - 1e-6f) return 0.0f;
  // The relative rotation's half angle, from its vector part and scalar part (precise at small
  // angles where acos is not).
  const Quaternion r = Inverse(a) * b;
  const double s = std::sqrt(double{r.x} * r.x + double{r.y} * r.y + double{r.z} * r.z);
  return static_cast<float>(2.0 * std::atan2(s, std::fabs(double{r.w})) * kDegPerRad);
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
  const Vector3 n = axis.normalized();
  if (n == Vector3::zero()) return identity();
  const double half = angle * kRadPerDeg * 0.5;
  const float s = static_cast<float>(std::sin(half));
  return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  const Quaternion q = w < 0.0f ? Quaternion{-x, -y, -z, -w}.normalized() : normalized();
  const double s = std::sqrt(double{q.x} * q.x + double{q.y} * q.y + double{q.z} * q.z);
  angle = static_cast<float>(2.0 * std::atan2(s, double{q.w}) * kDegPerRad);
  if (s < 1e-7) {
    axis = Vector3::right();
    angle = 0.0f;
  } else {
    axis = Vector3{static_cast<float>(q.x / s), static_cast<float>(q.y / s),
                   static_cast<float>(q.z / s)};
  }
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
  const double hx = ex * kRadPerDeg * 0.5, hy = ey * kRadPerDeg * 0.5, hz = ez * kRadPerDeg * 0.5;
  // Most rotations turn about one or two axes: a zero angle needs no sine or cosine (the
  // shortcut gives exactly what sin and cos would, signed zeros included).
  auto sine = [](double h) { return h == 0 ? h : std::sin(h); };
  auto cosine = [](double h) { return h == 0 ? 1.0 : std::cos(h); };
  const double sx = sine(hx), cx = cosine(hx);
  const double sy = sine(hy), cy = cosine(hy);
  const double sz = sine(hz), cz = cosine(hz);
  // (0, sy, 0, cy) * (sx, 0, 0, cx) * (0, 0, sz, cz), expanded.
  const double qx = cy * sx * cz + sy * cx * sz;
  const double qy = sy * cx * cz - cy * sx * sz;
  const double qz = cy * cx * sz - sy * sx * cz;
  const double qw = cy * cx * cz + sy * sx * sz;
  return {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz),
          static_cast<float>(qw)};
}

Vector3 Quaternion::eulerAngles() const {
  const Quaternion q = normalized();
  const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
  // Rotation matrix R = Ry * Rx * Rz; the elements used below are
  //   R02 = sy cx, R22 = cy cx, R10 = cx sz, R11 = cx cz, R12 = -sx.
  const double r02 = 2.0 * (qx * qz + qw * qy);
  const double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  const double r10 = 2.0 * (qx * qy + qw * qz);
  const double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  const double r12 = 2.0 * (qy * qz - qw * qx);
  const double cosX = std::sqrt(r10 * r10 + r11 * r11);
  const double ax = std::atan2(-r12, cosX);
  double ay, az;
  if (cosX > 3e-4) {
    ay = std::atan2(r02, r22);
    az = std::atan2(r10, r11);
  } else {
    // Gimbal lock: only y - z (x = 90) or y + z (x = -90) is defined; put it all into y.
    // With z = 0, R = Ry * Rx gives R00 = cy and R20 = -sy.
    const double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double r20 = 2.0 * (qx * qz - qw * qy);
    ay = std::atan2(-r20, r00);
    az = 0.0;
  }
  return {WrapDegrees(ax * kDegPerRad), WrapDegrees(ay * kDegPerRad), WrapDegrees(az * kDegPerRad)};
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  if (a == Vector3::zero() || b == Vector3::zero()) return identity();
  const float d = Vector3::Dot(a, b);
  if (d < -1.0f + 1e-6f) {
    // Opposite directions: half a turn about any perpendicular axis.
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    axis.Normalize();
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  const Vector3 c = Vector3::Cross(a, b);
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
  const Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return identity();
  const Vector3 r = Vector3::Cross(upwards, f);
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
  const Vector3 xAxis = r.normalized();
  const Vector3 yAxis = Vector3::Cross(f, xAxis);
  return FromBasis(xAxis, yAxis, f);
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  const Quaternion r{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t,
                     a.z + (b.z * sign - a.z) * t, a.w + (b.w * sign - a.w) * t};
  return r.normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  double cosHalf = Dot(a, b);
  double sign = 1.0;
  if (cosHalf < 0.0) {
    cosHalf = -cosHalf;
    sign = -1.0;
  }
  double wa, wb;
  if (cosHalf > 0.9999) {
    // Nearly the same rotation: a straight blend is indistinguishable and stable.
    wa = 1.0 - t;
    wb = t * sign;
  } else {
    const double half = std::acos(cosHalf);
    const double sinHalf = std::sin(half);
    wa = std::sin((1.0 - t) * half) / sinHalf;
    wb = std::sin(t * half) / sinHalf * sign;
  }
  const Quaternion r{
      static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
      static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w)};
  return r.normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
