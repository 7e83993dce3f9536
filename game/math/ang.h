#pragma once
// Ang: angles on a circle, in degrees. `cw` true turns toward increasing angles, false toward
// decreasing ones; "the cw range of a" is [a, a + 360] or [a - 360, a].

#include "game/common.h"

namespace crowdpull {

class Ang {
 public:
  // Heading from a to b in the vertical XY plane (compass: 0 up, 90 along +X).
  static float LookForward(const Vector3& a, const Vector3& b, bool isCompass = true);
  // The same in the horizontal XZ plane.
  static float LookDown(const Vector3& a, const Vector3& b, bool isCompass = true);
  // A mathematical angle (counter-clockwise from +X) as a heading, or just wrapped, in [0, 360).
  static float CompassOrReal(float ang, bool isCompass);
  // Signed shortest difference from a to b, in (-180, 180].
  static float Dis(float a, float b);
  // f wrapped into the cw range of a.
  static float Rep(float f, float a = 0.0f, bool cw = true);
  static bool IsNear(float a, float b, bool cw = true);
  // f lies on the shorter arc between a and b.
  static bool IsBet(float f, float a, float b, bool cw);
  static bool IsBet(float f, float a, float b);
  // f clamped to the shorter arc between a and b.
  static float Clamp(float f, float a, float b);
  static float Lerp(float a, float b, float t);
  static float Lerp(float a, float b, float t, bool cw);
  static float Move(float a, float b, float d);
  static float Move(float a, float b, float d, bool cw);
  // (cos(ang) r, 0, sin(ang) r).
  static Vector3 V3(float r, float ang);
};

}  // namespace crowdpull
