/*
 * Draws numbers, points and rotations from one global state that each draw advances, so an extra
 * draw anywhere shifts all that follow. The state has no lock: drawing, seeding and restoring need
 * one thread at a time.
 */
#include "engine/core/random.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {
namespace {

Random::State g_state;

Random::State Seeded(uint32_t seed) {
  // The classic Mersenne-Twister initialisation spreads a small seed over the four words.
  Random::State s;
  uint32_t words[4];
  uint32_t x = seed;
  for (int i = 0; i < 4; ++i) {
    words[i] = x;
    x = 1812433253u * (x ^ (x >> 30)) + uint32_t(i + 1);
  }
  s.s0 = words[0];
  s.s1 = words[1];
  s.s2 = words[2];
  s.s3 = words[3];
  if ((s.s0 | s.s1 | s.s2 | s.s3) == 0) s.s3 = 1;
  return s;
}

struct Init {
  Init() { g_state = Seeded(0); }
} g_init;

}  // namespace

void Random::InitState(uint32_t seed) { g_state = Seeded(seed); }
Random::State Random::state() { return g_state; }
void Random::SetState(const State& state) { g_state = state; }

uint32_t Random::NextUInt() { return Next(g_state); }

float Random::value() { return UnitFloat(NextUInt()); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Subtracting in 64 bits avoids int overflow when the bounds lie far apart. For Range(3, 7) the
  // span is 4, and a draw of 10 gives 3 + 2 = 5.
  const uint32_t span = uint32_t(int64_t(max) - int64_t(min));
  return int(int64_t(min) + int64_t(NextUInt() % span));
}

Vector2 Random::UnitCirclePoint(uint32_t angleDraw, uint32_t radiusDraw) {
  const float angle = 0.0f + (2.0f * mathf::kPi - 0.0f) * UnitFloat(angleDraw);  // Range(0, 2π)
  // The square root spreads points evenly over the area: about a quarter of them fall within
  // radius 0.5.
  const float radius = std::sqrt(UnitFloat(radiusDraw));
  return Vector2(std::cos(angle) * radius, std::sin(angle) * radius);
}

Vector2 Random::insideUnitCircle() {
  // Drawn in its own statement, since C++ leaves the order of argument evaluation open.
  const uint32_t angleDraw = NextUInt();
  return UnitCirclePoint(angleDraw, NextUInt());
}

Vector3 Random::onUnitSphere() {
  const float z = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2.0f * mathf::kPi);
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return Vector3(r * std::cos(angle), r * std::sin(angle), z);
}

// Volume grows with the cube of the radius, so the cube root keeps the density even.
Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Quaternion Random::rotation() {
  return Quaternion::Euler(Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f));
}

}  // namespace engine
