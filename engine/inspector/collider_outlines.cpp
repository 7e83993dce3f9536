/*
 * Turns collider shapes in world space into line segments and sends them to DebugDraw, coloured by
 * whether the collider is a trigger.
 */
#include "engine/inspector/collider_outlines.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/shapes.h"
#include "engine/render/debug_lines.h"

namespace engine {

std::vector<Segment> OutlineSegments(const WorldShape& s, int circleSegments) {
  std::vector<Segment> out;
  if (s.kind == ShapeKind::Box) {
    // Vectors from the centre to the faces. Bits 0, 1 and 2 of a corner's index pick the sign
    // along them: corner 5 is +x, -y, +z.
    const Vector3 ax = s.axis[0] * s.half.x, ay = s.axis[1] * s.half.y, az = s.axis[2] * s.half.z;
    auto corner = [&](int i) {
      return s.center + ax * float((i & 1) ? 1 : -1) + ay * float((i & 2) ? 1 : -1) +
             az * float((i & 4) ? 1 : -1);
    };
    // Corners differing in exactly one bit share an edge.
    for (int i = 0; i < 8; ++i)
      for (int bit : {1, 2, 4})
        if (!(i & bit)) out.push_back({corner(i), corner(i | bit)});
    return out;
  }
  // Any kind but a box is drawn from its centre and radius, as one circle per pair of world axes.
  const Vector3 planes[3][2] = {{Vector3::right(), Vector3::up()},
                                {Vector3::up(), Vector3::forward()},
                                {Vector3::forward(), Vector3::right()}};
  // Three is the fewest segments that form a closed outline; 24 give 15 degrees each.
  const int n = std::max(circleSegments, 3);
  for (const auto& p : planes) {
    auto at = [&](int k) {
      const float a = 2 * 3.14159265f * float(k) / float(n);
      return s.center + (p[0] * std::cos(a) + p[1] * std::sin(a)) * s.radius;
    };
    // The last segment ends at k = n, a full turn, which closes the circle.
    for (int k = 0; k < n; ++k) out.push_back({at(k), at(k + 1)});
  }
  return out;
}

int DrawColliderOutlines(World& world) {
  int drawn = 0;
  for (Collider* c : world.FindObjectsOfType<Collider>()) {
    if (!c->enabled()) continue;
    const Color color = c->isTrigger ? kTriggerOutline : kColliderOutline;
    for (const auto& [from, to] : OutlineSegments(c->worldShape()))
      DebugDraw::Line(from, to, color, 0, false);
    ++drawn;
  }
  return drawn;
}

}  // namespace engine
