#pragma once
// Random: one global, seedable sequence (xorshift128). Float ranges include both ends; int ranges
// exclude the upper end.

#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Random {
 public:
  static void InitState(uint32_t seed);
  struct State {
    uint32_t s0, s1, s2, s3;
  };
  static State state();
  static void SetState(const State& state);

  static float value();                      // [0, 1], both ends included
  static float Range(float min, float max);  // [min, max]
  static int Range(int min, int max);        // [min, max), or min when max <= min
  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  static Quaternion rotation();

  static uint32_t NextUInt();

  // The sequence's steps, for a loop that draws a great deal from a copy of the state (taken
  // with state(), given back with SetState() before anything else draws): the same numbers as
  // NextUInt() and value() give, and the point insideUnitCircle() makes of its two draws.
  static uint32_t Next(State& s) {
    const uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
  }
  // 23 bits over the closed interval [0, 1], so that 0 and 1 both occur.
  static float UnitFloat(uint32_t draw) { return float(draw & 0x7FFFFFu) / float(0x7FFFFFu); }
  // insideUnitCircle's point for an angle draw and a radius draw.
  static Vector2 UnitCirclePoint(uint32_t angleDraw, uint32_t radiusDraw);
};

}  // namespace engine
