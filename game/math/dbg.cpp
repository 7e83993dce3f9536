/*
 * Draws wireframe debug shapes by breaking them into straight segments. The shapes reach DebugDraw
 * through Line, which settles the colour, so colour and duration act alike for all of them.
 * Circles are approximated by ten chords of 36 degrees.
 */
#include "game/math/dbg.h"

#include "engine/render/debug_lines.h"
#include "game/math/col.h"
#include "game/math/m.h"

namespace crowdpull {

void Dbg::Line(const Vector3& a, const Vector3& b, Color col, float dur) {
  // col is this call's own copy, so filling in the default leaves the caller's colour alone.
  Col::DefBlack(col);
  DebugDraw::Line(a, b, col, dur, true);
}

// dir is an offset, not just a direction: its length is the length drawn.
void Dbg::Ray(const Vector3& a, const Vector3& dir, Color col, float dur) {
  Line(a, a + dir, col, dur);
}

void Dbg::Curve(std::span<const Vector3> pnts, Color col, float dur, bool isShowPnt, float r,
                Color col2) {
  if (pnts.empty()) return;
  // The loop marks only segment ends, so the first point is marked here; a single point draws just
  // its sphere.
  if (isShowPnt) Sphere(pnts[0], r, col2, dur);
  for (size_t i = 1; i < pnts.size(); ++i) {
    Line(pnts[i - 1], pnts[i], col, dur);
    if (isShowPnt) Sphere(pnts[i], r, col2, dur);
  }
}

void Dbg::Sphere(const Vector3& pos, float r, Color col, float dur) {
  // The last step runs from 324 to 360 degrees and closes the circles.
  for (int step = 0; step < 10; ++step) {
    const float a = 36.0f * static_cast<float>(step), b = a + 36.0f;
    const float sa = M::Sin(a) * r, ca = M::Cos(a) * r, sb = M::Sin(b) * r, cb = M::Cos(b) * r;
    Line(pos + Vector3{0, sa, ca}, pos + Vector3{0, sb, cb}, col, dur);
    Line(pos + Vector3{ca, sa, 0}, pos + Vector3{cb, sb, 0}, col, dur);
    Line(pos + Vector3{sa, 0, ca}, pos + Vector3{sb, 0, cb}, col, dur);
  }
}

void Dbg::Cylinder(const Vector3& pos, float r, float h, Color col, float dur) {
  // pos is the centre: h = 2 puts the circles 1 above and 1 below it.
  const Vector3 top = pos + Vector3{0, h * 0.5f, 0};
  const Vector3 bottom = pos - Vector3{0, h * 0.5f, 0};
  for (int step = 0; step < 10; ++step) {
    const float a = 36.0f * static_cast<float>(step), b = a + 36.0f;
    const Vector3 ra{M::Sin(a) * r, 0, M::Cos(a) * r};
    const Vector3 rb{M::Sin(b) * r, 0, M::Cos(b) * r};
    Line(top + ra, top + rb, col, dur);
    Line(bottom + ra, bottom + rb, col, dur);
    // Only the edge at ra is drawn, since rb is the ra of the next step.
    Line(top + ra, bottom + ra, col, dur);
  }
}

void Dbg::Cube(const Vector3& pos, const Vector3& size, Color col, float dur) {
  const Vector3 h = size * 0.5f;
  // The arguments are signs that pick a corner: for size (2, 4, 6), p(1, -1, 1) is pos + (1, -2,
  // 3).
  const auto p = [&](float sx, float sy, float sz) {
    return pos + Vector3{sx * h.x, sy * h.y, sz * h.z};
  };
  // Corners of one level, in order around the box.
  const float ring[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (int i = 0; i < 4; ++i) {
    // Wraps from corner 3 to 0 to close the ring.
    const int j = (i + 1) % 4;
    Line(p(ring[i][0], 1, ring[i][1]), p(ring[j][0], 1, ring[j][1]), col, dur);
  }
  for (const auto& c : ring) Line(p(c[0], 1, c[1]), p(c[0], -1, c[1]), col, dur);
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    Line(p(ring[i][0], -1, ring[i][1]), p(ring[j][0], -1, ring[j][1]), col, dur);
  }
}

}  // namespace crowdpull
