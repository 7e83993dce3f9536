#include "content/toolkit/box_framing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace crowdpull::content::toolkit {

using namespace engine;

namespace {

// A corner in the camera's axes, relative to the point aimed at.
struct Corner {
  float x, y, z;
};

// The range of sideways shifts s for which lo * (z + d) <= v - s <= hi * (z + d) holds for every
// corner value v: [from, to], empty when from > to.
struct Slide {
  float from, to;
};
Slide Allowed(const std::vector<Corner>& cs, float d, float lo, float hi, bool vertical) {
  Slide s{-1e30f, 1e30f};
  for (const Corner& c : cs) {
    const float v = vertical ? c.y : c.x, depth = c.z + d;
    s.from = std::max(s.from, v - hi * depth);
    s.to = std::min(s.to, v - lo * depth);
  }
  return s;
}

}  // namespace

void FrameBoxes(Camera& cam, const std::vector<kit::Box>& boxes, const Framing& f) {
  if (boxes.empty() || f.top + f.bottom >= 0.9f) return;
  Vector3 lo = boxes[0].min, hi = boxes[0].max;
  for (const kit::Box& b : boxes) {
    lo = Vector3::Min(lo, b.min);
    hi = Vector3::Max(hi, b.max);
  }
  const Vector3 aim = (lo + hi) * 0.5f;
  const Quaternion turn = Quaternion::Euler(f.pitch, f.yaw, 0);
  const Vector3 right = turn * Vector3::right(), up = turn * Vector3::up(),
                forward = turn * Vector3::forward();
  std::vector<Corner> corners;
  for (const kit::Box& b : boxes)
    for (int k = 0; k < 8; ++k) {
      const Vector3 p((k & 1) ? b.max.x : b.min.x, (k & 2) ? b.max.y : b.min.y,
                      (k & 4) ? b.max.z : b.min.z);
      const Vector3 rel = p - aim;
      corners.push_back(
          {Vector3::Dot(rel, right), Vector3::Dot(rel, up), Vector3::Dot(rel, forward)});
    }
  // The screen's window in view-space slopes: across ±tanH, up from the bottom band to the top one.
  const float tanV = std::tan(cam.fieldOfView * 0.5f * mathf::kDeg2Rad);
  const float tanH = tanV * std::max(cam.aspect(), 0.1f);
  const float below = tanV * (2 * f.bottom - 1), above = tanV * (1 - 2 * f.top);
  auto fits = [&](float d) {
    const Slide x = Allowed(corners, d, -tanH, tanH, false);
    const Slide y = Allowed(corners, d, below, above, true);
    return x.from <= x.to && y.from <= y.to;
  };
  // Every corner must also lie in front of the camera; past that, room only grows with distance.
  float nearest = 0;
  for (const Corner& c : corners) nearest = std::max(nearest, cam.nearClipPlane - c.z);
  float a = nearest, b = std::max(nearest * 2, 1.f);
  while (!fits(b) && b < 1e5f) b *= 2;
  for (int i = 0; i < 40; ++i) {
    const float m = (a + b) / 2;
    (fits(m) ? b : a) = m;
  }
  const float d = b * (1 + f.margin);
  const Slide x = Allowed(corners, d, -tanH, tanH, false);
  const Slide y = Allowed(corners, d, below, above, true);
  const Vector3 at = aim - forward * d + right * ((x.from + x.to) / 2) + up * ((y.from + y.to) / 2);
  cam.gameObject()->transform()->SetPositionAndRotation(at, turn);
}

}  // namespace crowdpull::content::toolkit
