#pragma once
// The game's smoothing step: each frame a value moves part of the way to its target,
// p ← p + (target − p) × clamp(dt × k, 0, 1), so a larger k (per second) closes in faster and a
// long frame never overshoots.

#include <algorithm>

namespace crowdpull {

template <class T>
T SmoothTowards(const T& p, const T& target, float dt, float k) {
  return p + (target - p) * std::clamp(dt * k, 0.0f, 1.0f);
}

}  // namespace crowdpull
