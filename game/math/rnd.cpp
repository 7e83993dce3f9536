/*
 * Shapes the engine's uniform draws into signs, indices, points, rotations and colours. The class
 * keeps no state of its own, so a result depends on where the engine's sequence stands and on the
 * calls made before it. Results built from several draws take each one in its own statement, which
 * pins the order; reordering those statements changes what a given seed produces.
 */
#include "game/math/rnd.h"

#include <cmath>

#include "game/math/col.h"
#include "game/math/m.h"

namespace crowdpull {

float Rnd::Val() { return Random::value(); }
float Rnd::Val1() { return Random::Range(-1.0f, 1.0f); }
int Rnd::ValI() { return Random::Range(0, 2); }
int Rnd::Val1I() { return Random::Range(-1, 2); }
bool Rnd::Bool() { return Val() < 0.5f; }
int Rnd::Sign() { return Val() < 0.5f ? -1 : 1; }
float Rnd::Ang() { return Val() * 360.0f; }
Vector2 Rnd::InUnitCircle() { return Random::insideUnitCircle(); }

Vector2 Rnd::OnUnitCircle() {
  const Vector2 p = InUnitCircle();
  const float len = p.magnitude();
  // Points too near the centre would be divided by almost nothing, so callers must accept a zero
  // vector. Otherwise (0.3, 0.4), of length 0.5, becomes (0.6, 0.8).
  return len > 0.00001f ? Vector2{p.x / len, p.y / len} : Vector2{0.0f, 0.0f};
}

Vector3 Rnd::InUnitSphere() { return Random::insideUnitSphere(); }
Vector3 Rnd::OnUnitSphere() { return Random::onUnitSphere(); }
Quaternion Rnd::Rot() { return Random::rotation(); }

Quaternion Rnd::RotUniform() {
  // Shoemake's method: three uniform numbers give a uniformly distributed unit quaternion.
  const float u1 = Val();
  const float u2 = Val();
  const float u3 = Val();
  // The squares of a and b sum to 1, so the quaternion has unit length without being normalised.
  const float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
  const float t2 = 2.0f * M::PI * u2, t3 = 2.0f * M::PI * u3;
  return {a * std::sin(t2), a * std::cos(t2), b * std::sin(t3), b * std::cos(t3)};
}

Color Rnd::Col() {
  const float r = Val();
  const float g = Val();
  const float b = Val();
  return {r, g, b, 1.0f};
}

Color Rnd::ColA() { return ColHSV(0, 1, 0, 1, 0, 1, 1, 1); }

float Rnd::Rng(float a, float b) { return Random::Range(a, b); }
int Rnd::Rng(int a, int b) { return Random::Range(a, b); }

int Rnd::RngIn(int a, int b) {
  if (b == std::numeric_limits<int>::max()) {
    // b + 1 would overflow: draw in [a - 1, b) and shift up.
    return a == std::numeric_limits<int>::min() ? static_cast<int>(Random::NextUInt())
                                                : Random::Range(a - 1, b) + 1;
  }
  return Random::Range(a, b + 1);
}

float Rnd::N(float n) { return Val() * n; }
bool Rnd::P(float p) { return Val() < p; }
int Rnd::Idx(int n) { return Random::Range(0, n); }

int Rnd::Idx(int n, int i) {
  // With a single index to draw and that index excluded, the loop below would never end.
  if (n < 2) return 0;
  // For n = 5 and i = -1 the excluded index is 4. Redrawing leaves the others equally likely but
  // uses a varying number of draws.
  const int except = i < 0 ? n - 1 : i;
  int draw = Idx(n);
  while (draw == except) draw = Idx(n);
  return draw;
}

Vector3 Rnd::Pos(const Vector3& a, const Vector3& b) {
  const float x = Rng(a.x, b.x);
  const float y = Rng(a.y, b.y);
  const float z = Rng(a.z, b.z);
  return {x, y, z};
}

Color Rnd::ColHSV(float hMin, float hMax, float sMin, float sMax, float vMin, float vMax,
                  float aMin, float aMax) {
  const float h = Rng(hMin, hMax);
  const float s = Rng(sMin, sMax);
  const float v = Rng(vMin, vMax);
  Color c = ::crowdpull::Col::HsvRgb(h, s, v);
  c.a = Rng(aMin, aMax);
  return c;
}

Color Rnd::ColHSV(float hMin, float hMax, float sMin, float sMax, float vMin, float vMax) {
  return ColHSV(hMin, hMax, sMin, sMax, vMin, vMax, 1, 1);
}
Color Rnd::ColHSV(float hMin, float hMax, float sMin, float sMax) {
  return ColHSV(hMin, hMax, sMin, sMax, 0, 1, 1, 1);
}
Color Rnd::ColHSV(float hMin, float hMax) { return ColHSV(hMin, hMax, 0, 1, 0, 1, 1, 1); }

}  // namespace crowdpull
