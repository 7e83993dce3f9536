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
};

}  // namespace engine
