/*
 * Traces projectile paths and solves for launch velocities, reading gravity from Physics on each
 * call. H fixes the apex and adds the times of rise and fall; Ang fixes the angle and solves for
 * the speed. The velocity either returns can be fed to Pnt or Pnts with the same start point to
 * follow the flight.
 */
#include "game/math/hpm.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "game/Scripts/Other/Tools/VectorColorQuaternion/v3.h"
#include "game/math/m.h"
#include "game/math/q.h"

namespace crowdpull {
namespace {

// Keeps NaN, infinite and negative values away from the square roots.
bool Usable(float v) { return std::isfinite(v) && v >= 0.0f; }

}  // namespace

float Hpm::G() { return Physics::gravity().y; }

Vector3 Hpm::Pnt(const Vector3& a, const Vector3& v0, float time) {
  return a + v0 * time + Vector3{0.0f, 1.0f, 0.0f} * (G() * time * time / 2.0f);
}

std::vector<Vector3> Hpm::Pnts(const Vector3& a, const Vector3& v0, float time, int n) {
  std::vector<Vector3> out;
  out.reserve(static_cast<size_t>(n > 0 ? n + 1 : 1));
  out.push_back(a);
  // Multiplying before dividing puts the last point at `time`; for n <= 0 only a is returned.
  for (int i = 1; i <= n; ++i) out.push_back(Pnt(a, v0, static_cast<float>(i) * time / n));
  return out;
}

Vector3 Hpm::H(const Vector3& a, const Vector3& b, float h) {
  float time = 0.0f, ang = 0.0f;
  return H(a, b, h, time, ang);
}

Vector3 Hpm::H(const Vector3& a, const Vector3& b, float h, float& time, float& ang) {
  time = 0.0f;
  ang = 0.0f;
  const float g = G();
  // Squared times, from height = g * t * t / 2. With g = -10, h = 5 and b 15 below a, rise is 1
  // and fall is 4, so T = 1 + 2 = 3 and vy = 10.
  const float rise = -2.0f * h / g;
  const float fall = 2.0f * ((b.y - a.y) - h) / g;
  if (g == 0.0f || !Usable(rise) || !Usable(fall)) return V3::O;
  const float T = std::sqrt(rise) + std::sqrt(fall);
  // T is 0 when h is 0 and b is level with a, which leaves no time to travel and nothing to divide
  // by.
  if (!(T > 0.0f)) return V3::O;
  const float vy = std::sqrt(M::Max(0.0f, -2.0f * g * h)) * (g < 0.0f ? 1.0f : -1.0f);
  const Vector3 v{(b.x - a.x) / T, vy, (b.z - a.z) / T};
  time = T;
  ang = V3::Ang(v, {v.x, 0.0f, v.z});
  return v;
}

Vector3 Hpm::Ang(const Vector3& a, const Vector3& b, float ang) {
  float time = 0.0f, h = 0.0f;
  return Ang(a, b, ang, time, h);
}

Vector3 Hpm::Ang(const Vector3& a, const Vector3& b, float ang, float& time, float& h) {
  time = 0.0f;
  h = 0.0f;
  const float g = G();
  const Vector3 flat{b.x - a.x, 0.0f, b.z - a.z};
  const float d = V3::Mag(flat);
  const float k = M::Tan(ang);
  // The squared horizontal speed, from putting time = d / s into the height equation. With g =
  // -10, d = 10, b level with a and 45 degrees it is 50, so s is about 7.07, time about 1.41 and h
  // = 2.5.
  const float s2 = d * g * d / (2.0f * ((b.y - a.y) - d * k));
  if (g == 0.0f || !(d > 0.0f) || !std::isfinite(k) || !(s2 > 0.0f) || !std::isfinite(s2))
    return V3::O;
  const float s = std::sqrt(s2);
  // Built with z as forward and y as up, then turned towards the target.
  const Vector3 v = Q::LookRot(flat) * Vector3{0.0f, k * s, s};
  h = v.y * v.y / (-2.0f * g);
  // The time to cover the horizontal distance; the same as rise plus fall from the apex when b
  // lies past the apex, and still right when the throw meets b on its way up.
  time = d / s;
  return v;
}

float Hpm::V0H(const Vector3& v0) { return v0.y * v0.y / (-2.0f * G()); }

float Hpm::V0Ang(const Vector3& v0) {
  const float ang = V3::Ang(v0, {v0.x, 0.0f, v0.z});
  // The angle to the horizontal part carries no sign, so it is taken from v0.y.
  return v0.y < 0.0f ? -ang : ang;
}

}  // namespace crowdpull
