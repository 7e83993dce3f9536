/*
 * Turns questions about a circle into questions about a line: one angle is rewrapped into the turn
 * that starts at the other, and the plain M helpers then compare, clamp, blend or step. Lerp and
 * Move do not wrap their result again, so it can leave [0, 360).
 */
#include "game/math/ang.h"

#include <cmath>

#include "game/math/m.h"

namespace crowdpull {

float Ang::LookForward(const Vector3& a, const Vector3& b, bool isCompass) {
  return CompassOrReal(M::Atan2(b.y - a.y, b.x - a.x), isCompass);
}

float Ang::LookDown(const Vector3& a, const Vector3& b, bool isCompass) {
  return CompassOrReal(M::Atan2(b.z - a.z, b.x - a.x), isCompass);
}

float Ang::CompassOrReal(float ang, bool isCompass) {
  // Mirrors the turning direction and puts zero at up: 90 (up) gives 540 - 180 = 360, wrapped to 0
  // below, and 0 (+X) gives 450, wrapped to 90.
  if (isCompass) ang = 540.0f - M::Rep(ang + 90.0f, 0.0f, 360.0f);
  return M::Rep(ang, 0.0f, 360.0f);
}

float Ang::Dis(float a, float b) {
  const float d = M::Rep(b - a, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}

float Ang::Rep(float f, float a, bool cw) {
  return cw ? M::Rep(f, a, a + 360.0f) : M::Rep(f, a, a - 360.0f);
}

bool Ang::IsNear(float a, float b, bool cw) { return M::Dis(a, Rep(b, a, cw)) < 180.0f; }

bool Ang::IsBet(float f, float a, float b, bool cw) {
  const float b2 = Rep(b, a, cw);
  const float f2 = Rep(f, a, cw);
  const bool inArc = M::IsBet(f2, a, b2);
  // From 10 to 350 the cw arc spans 340, so the shorter arc is its complement and the test flips.
  const bool isLong = std::fabs(a - b2) >= 180.0f;
  return isLong ? !inArc : inArc;
}

// The shorter arc is the same whichever way it is walked.
bool Ang::IsBet(float f, float a, float b) { return IsBet(f, a, b, true); }

float Ang::Clamp(float f, float a, float b) {
  const float b2 = M::Rep(b, a, a + 360.0f);
  if (std::fabs(a - b2) < 180.0f) return M::Clamp(M::Rep(f, a, a + 360.0f), a, b2);
  const float a2 = M::Rep(a, b, b + 360.0f);
  return M::Clamp(M::Rep(f, b, b + 360.0f), b, a2);
}

float Ang::Lerp(float a, float b, float t) { return a + M::Clamp01(t) * Dis(a, b); }

float Ang::Lerp(float a, float b, float t, bool cw) { return M::Lerp(a, Rep(b, a, cw), t); }

float Ang::Move(float a, float b, float d) {
  const float delta = Dis(a, b);
  // Returns b as given; a + delta could differ from it by whole turns.
  if (-d < delta && delta < d) return b;
  return M::Move(a, a + delta, d);
}

float Ang::Move(float a, float b, float d, bool cw) { return M::Move(a, Rep(b, a, cw), d); }

Vector3 Ang::V3(float r, float ang) { return {M::Cos(ang) * r, 0.0f, M::Sin(ang) * r}; }

}  // namespace crowdpull
