#pragma once
// Dbg: debug shapes drawn as line segments through the engine's debug lines, kept for dur
// seconds (one frame for 0). An omitted or all-zero colour draws black.

#include <span>

#include "game/common.h"

namespace crowdpull {

class Dbg {
 public:
  static constexpr Color kNone{0.0f, 0.0f, 0.0f, 0.0f};

  static void Line(const Vector3& a, const Vector3& b, Color col = kNone, float dur = 0.0f);
  static void Ray(const Vector3& a, const Vector3& dir, Color col = kNone, float dur = 0.0f);
  // Neighbouring points joined in col; with isShowPnt a sphere of radius r in col2 at each
  // point, each drawn after the segment that reaches it.
  static void Curve(std::span<const Vector3> pnts, Color col = kNone, float dur = 0.0f,
                    bool isShowPnt = false, float r = 0.1f, Color col2 = kNone);
  // Three circles of ten segments in the YZ, XY and XZ planes.
  static void Sphere(const Vector3& pos, float r, Color col = kNone, float dur = 0.0f);
  // Upright: top and bottom circles of ten segments and ten vertical edges.
  static void Cylinder(const Vector3& pos, float r, float h, Color col = kNone, float dur = 0.0f);
  // The twelve edges of the axis-aligned box: top four, vertical four, bottom four.
  static void Cube(const Vector3& pos, const Vector3& size, Color col = kNone, float dur = 0.0f);
};

}  // namespace crowdpull
