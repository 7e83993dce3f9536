/*
 * Computes 2D gradient noise from a shuffled byte table. PerlinNoise finds the cell holding the
 * point, lets the table pick a gradient for each of its four corners, and blends the four dot
 * products. The table is built on first use from a fixed seed, so the pattern is the same in every
 * run.
 */
#include "engine/math/mathf.h"

#include <array>
#include <cstdint>
#include <utility>

namespace engine::mathf {

namespace {

// A fixed shuffle of 0..255, doubled so lookups of i + 1 need no wrap.
std::array<std::uint8_t, 512> MakePermutation() {
  std::array<std::uint8_t, 512> p{};
  for (int i = 0; i < 256; ++i) p[i] = static_cast<std::uint8_t>(i);
  std::uint32_t state = 0x2545F491u;
  for (int i = 255; i > 0; --i) {
    state = state * 1664525u + 1013904223u;
    // Drops the low 8 bits, which repeat quickly in this kind of generator.
    const int j = static_cast<int>((state >> 8) % static_cast<std::uint32_t>(i + 1));
    std::swap(p[i], p[j]);
  }
  for (int i = 0; i < 256; ++i) p[256 + i] = p[i];
  return p;
}

const std::array<std::uint8_t, 512>& Permutation() {
  static const std::array<std::uint8_t, 512> table = MakePermutation();
  return table;
}

// Slope and curvature are zero at 0 and 1, so neighbouring cells join without a crease.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Dot product of the lattice gradient picked by hash with the offset (x, y).
float Grad(std::uint8_t hash, float x, float y) {
  switch (hash & 7) {
    case 0:
      return x + y;
    case 1:
      return -x + y;
    case 2:
      return x - y;
    case 3:
      return -x - y;
    case 4:
      return x;
    case 5:
      return -x;
    case 6:
      return y;
    default:
      return -y;
  }
}

}  // namespace

float PerlinNoise(float x, float y) {
  const auto& p = Permutation();
  const float fx = std::floor(x), fy = std::floor(y);
  // The mask also wraps negatives (-1 becomes 255), so the pattern repeats every 256 units.
  const int xi = static_cast<int>(static_cast<long long>(fx) & 255);
  const int yi = static_cast<int>(static_cast<long long>(fy) & 255);
  const float dx = x - fx, dy = y - fy;
  const float u = Fade(dx), v = Fade(dy);
  // The largest index read below is 255 + 255 + 1 = 511, the table's last entry.
  const int a = p[xi] + yi, b = p[xi + 1] + yi;
  const float n00 = Grad(p[a], dx, dy);
  const float n10 = Grad(p[b], dx - 1.0f, dy);
  const float n01 = Grad(p[a + 1], dx, dy - 1.0f);
  const float n11 = Grad(p[b + 1], dx - 1.0f, dy - 1.0f);
  const float n = LerpUnclamped(LerpUnclamped(n00, n10, u), LerpUnclamped(n01, n11, u), v);
  return Clamp01(0.5f + 0.5f * n);
}

}  // namespace engine::mathf
