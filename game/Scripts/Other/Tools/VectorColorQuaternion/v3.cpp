/*
 * Vector arithmetic built mostly on Dot, Cross and Mag: distances, angles, projections, clamping
 * and bounds. Functions that divide by a length first deal with lengths at or near zero, returning
 * a defined vector or angle instead of NaN. Rotation and spherical interpolation are left to the
 * engine's Vector3.
 */
#include "game/Scripts/Other/Tools/VectorColorQuaternion/v3.h"

#include <cmath>
#include <vector>

#include "game/math/m.h"

namespace crowdpull {

Vector3 V3::Mul(std::span<const Vector3> arr) {
  if (arr.empty()) return O;
  Vector3 p = arr[0];
  for (size_t i = 1; i < arr.size(); ++i) p = Mul(p, arr[i]);
  return p;
}

float V3::Dis(const Vector3& a, const Vector3& b) { return Mag(a - b); }

// From (0,0,0) toward (10,0,0), d = 3 gives (3,0,0) and d = -3 gives (-3,0,0).
Vector3 V3::Move(const Vector3& a, const Vector3& b, float d) {
  const Vector3 delta = b - a;
  const float dist = Mag(delta);
  // Returning b itself prevents overshoot and rounding drift. The zero test also guards the
  // division below, so equal points stay put even for a negative d.
  if (dist == 0.0f || (d >= 0.0f && dist <= d)) return b;
  return a + delta / dist * d;
}

Vector3 V3::Lerp(const Vector3& a, const Vector3& b, float t) {
  return UnLerp(a, b, M::Clamp01(t));
}

Vector3 V3::UnLerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

float V3::Mag(const Vector3& v) { return std::sqrt(Dot(v, v)); }

Vector3 V3::Nor(const Vector3& v) {
  const float m = Mag(v);
  return m > 0.00001f ? v / m : O;
}

float V3::Ang(const Vector3& a, const Vector3& b) {
  const float den = std::sqrt(Dot(a, a) * Dot(b, b));
  if (den < 1e-15f) return 0.0f;
  // Rounding can push the cosine of parallel vectors slightly past 1, where acos would return NaN,
  // so it is clamped first.
  return std::acos(M::Clamp(Dot(a, b) / den, -1.0f, 1.0f)) * M::RadDeg;
}

// The cross product's side of axis gives the sign: from x to y about z is 90, from y to x is -90.
// A zero dot product keeps the angle positive.
float V3::SignAng(const Vector3& a, const Vector3& b, const Vector3& axis) {
  const float ang = Ang(a, b);
  return Dot(axis, Cross(a, b)) < 0.0f ? -ang : ang;
}

// Compares squares, so the root is taken only when shortening is needed: (3,4,0) with d = 1 has 25
// > 1 and becomes (0.6,0.8,0).
Vector3 V3::ClampMag(const Vector3& v, float d) {
  const float sq = Dot(v, v);
  if (sq > d * d) return v / std::sqrt(sq) * d;
  return v;
}

Vector3 V3::Clamp(const Vector3& v, float a, float b) {
  return {M::Clamp(v.x, a, b), M::Clamp(v.y, a, b), M::Clamp(v.z, a, b)};
}

bool V3::IsBet(const Vector3& v, const Vector3& a, const Vector3& b) {
  return M::IsBet(v.x, a.x, b.x) && M::IsBet(v.y, a.y, b.y) && M::IsBet(v.z, a.z, b.z);
}

// Dividing by the squared length means onNor need not be a unit vector: (3,4,0) onto (2,0,0) is 2
// * 6/4, so (3,0,0).
Vector3 V3::Project(const Vector3& v, const Vector3& onNor) {
  const float sq = Dot(onNor, onNor);
  if (sq < M::Epsilon) return O;
  return onNor * (Dot(v, onNor) / sq);
}

// Removes the part that Project would return, so (3,4,0) with normal (2,0,0) leaves (0,4,0). A
// near-zero normal defines no plane and v comes back unchanged.
Vector3 V3::ProjectOnPlane(const Vector3& v, const Vector3& plnNor) {
  const float sq = Dot(plnNor, plnNor);
  if (sq < M::Epsilon) return v;
  return v - plnNor * (Dot(v, plnNor) / sq);
}

Vector3 V3::Rot(const Vector3& a, const Vector3& b, float maxRadD, float maxMagD) {
  return Vector3::RotateTowards(a, b, maxRadD, maxMagD);
}

Vector3 V3::Slerp(const Vector3& a, const Vector3& b, float t) { return Vector3::Slerp(a, b, t); }

Vector3 V3::UnSlerp(const Vector3& a, const Vector3& b, float t) {
  return Vector3::SlerpUnclamped(a, b, t);
}

// nor must be normalized first, because the subtraction is a projection only for a unit nor. A
// zero tangent stays zero.
void V3::OrthoNor(Vector3& nor, Vector3& tangent) {
  nor = Nor(nor);
  tangent = Nor(tangent - nor * Dot(tangent, nor));
}

// binor loses its parts along both earlier vectors, so those two have to be finished first.
void V3::OrthoNor(Vector3& nor, Vector3& tangent, Vector3& binor) {
  OrthoNor(nor, tangent);
  binor = Nor(binor - nor * Dot(binor, nor) - tangent * Dot(binor, tangent));
}

Vector3 V3::DegLerp(float t, std::span<const Vector3> arr) {
  std::vector<float> xs, ys, zs;
  xs.reserve(arr.size());
  ys.reserve(arr.size());
  zs.reserve(arr.size());
  for (const Vector3& v : arr) {
    xs.push_back(v.x);
    ys.push_back(v.y);
    zs.push_back(v.z);
  }
  return {M::DegLerp(t, xs), M::DegLerp(t, ys), M::DegLerp(t, zs)};
}

void V3::LisMinMax(std::span<const Vector3> lis, Vector3& min, Vector3& max) {
  if (lis.empty()) return;
  // Starting from the opposite extremes lets the list's own values replace both bounds.
  min = posInf;
  max = negInf;
  for (const Vector3& v : lis) {
    min = Vector3::Min(min, v);
    max = Vector3::Max(max, v);
  }
}

}  // namespace crowdpull
