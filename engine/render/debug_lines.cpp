/*
 * Queues line segments in the current world's DebugLineSystem, which drops spent ones at the end
 * of a frame.
 */
#include "engine/render/debug_lines.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

bool DebugLineSystem::visible(const World& world) const { return forced_ || world.isEditor(); }

void DebugLineSystem::EndFrame(World& world) {
  const double now = world.time().time;
  // A line added at time 2 for 0.5 seconds goes at the first frame end at or after 2.5; while game
  // time stands still it stays.
  std::erase_if(lines_, [now](const DebugLine& l) { return l.oneFrame || now >= l.expires; });
}

void DebugDraw::Line(const Vector3& from, const Vector3& to, const Color& color, float duration,
                     bool depthTest) {
  World* w = World::CurrentOrNull();
  if (!w) return;
  // The negated test also sends a NaN duration here.
  const bool oneFrame = !(duration > 0);
  w->System<DebugLineSystem>().Add(
      {from, to, color, w->time().time + (oneFrame ? 0.0 : double(duration)), depthTest, oneFrame});
}

void DebugDraw::Ray(const Vector3& start, const Vector3& dir, const Color& color, float duration,
                    bool depthTest) {
  Line(start, start + dir, color, duration, depthTest);
}

}  // namespace engine
