#pragma once
// Hpm: projectile paths under the physics gravity (its y component g; only y is accelerated).
// Launch solvers return the zero vector, with time, angle and height 0, when no throw of the
// asked kind reaches the target.

#include <vector>

#include "game/common.h"

namespace crowdpull {

class Hpm {
 public:
  // The y component of the physics gravity.
  static float G();

  // Position after `time` seconds of a throw from a with initial velocity v0.
  static Vector3 Pnt(const Vector3& a, const Vector3& v0, float time);
  // a, then n more positions evenly spaced in time up to `time`.
  static std::vector<Vector3> Pnts(const Vector3& a, const Vector3& v0, float time, int n);
  // Launch velocity from a to b with the apex h above a (needs h >= 0 and h >= b.y - a.y); also
  // the flight time and the launch angle above the horizontal.
  static Vector3 H(const Vector3& a, const Vector3& b, float h);
  static Vector3 H(const Vector3& a, const Vector3& b, float h, float& time, float& ang);
  // Launch velocity from a to b at `ang` degrees above the horizontal (needs b below the launch
  // line); also the flight time and the apex height above a.
  static Vector3 Ang(const Vector3& a, const Vector3& b, float ang);
  static Vector3 Ang(const Vector3& a, const Vector3& b, float ang, float& time, float& h);
  // Apex height of a throw with initial velocity v0.
  static float V0H(const Vector3& v0);
  // Launch angle of v0 above the horizontal, negative for a downward throw.
  static float V0Ang(const Vector3& v0);
};

}  // namespace crowdpull
