#pragma once
// The shared scene of the trigger benchmarks: N spheres (radius 0.5) wander over a square region
// among N/10 static 2 x 2 x 2 trigger boxes. The region grows with N so the density stays that of
// a dense crowd (one sphere per 3 square units, about one sphere in four inside some box).

#include <cmath>
#include <random>
#include <vector>

#include "engine/math/math.h"

namespace crowd_bench {

inline constexpr float kSphereRadius = 0.5f;
inline constexpr float kBoxHalf = 1.0f;
inline constexpr float kStep = 0.02f;

struct Layout {
  float side;
  std::vector<engine::Vector3> boxes;
  std::vector<engine::Vector3> spheres;
  std::vector<engine::Vector3> velocities;

  explicit Layout(int n) : side(std::sqrt(3.0f * float(n))) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> across(0, side), height(0, 2), speed(1, 3),
        angle(0, 6.2831853f);
    for (int i = 0; i < n / 10; ++i) boxes.push_back({across(rng), 1, across(rng)});
    for (int i = 0; i < n; ++i) {
      spheres.push_back({across(rng), height(rng), across(rng)});
      const float a = angle(rng), s = speed(rng);
      velocities.push_back({std::cos(a) * s, 0, std::sin(a) * s});
    }
  }

  // The sphere-box pairs touching now, by brute force (to check both sides' answers).
  std::size_t TouchingPairs() const {
    std::size_t count = 0;
    for (const engine::Vector3& s : spheres)
      for (const engine::Vector3& b : boxes) {
        float sqr = 0;
        for (float d : {s.x - b.x, s.y - b.y, s.z - b.z}) {
          const float excess = std::fabs(d) - kBoxHalf;
          if (excess > 0) sqr += excess * excess;
        }
        count += sqr <= kSphereRadius * kSphereRadius;
      }
    return count;
  }

  // One physics step of wandering, bouncing off the region's edges.
  void Advance() {
    for (std::size_t i = 0; i < spheres.size(); ++i) {
      engine::Vector3& p = spheres[i];
      engine::Vector3& v = velocities[i];
      p += v * kStep;
      if (p.x < 0 || p.x > side) v.x = -v.x;
      if (p.z < 0 || p.z > side) v.z = -v.z;
    }
  }
};

}  // namespace crowd_bench
