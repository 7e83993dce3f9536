/*
 * Records an object's path as timed points, oldest at the front, which lets Tick expire them from
 * that end alone.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

TrailRenderer::TrailRenderer() { shadowCastingMode = ShadowCastingMode::Off; }

TrailRenderer::~TrailRenderer() = default;

void TrailRenderer::OnAddedToObject() {
  Renderer::OnAddedToObject();
  trailListing_.Join(this);
}

void TrailRenderer::AddPosition(const Vector3& p) {
  const double now = World::CurrentOrNull() ? World::Current().time().time : 0.0;
  points_.push_back({p, now});
}

void TrailRenderer::Tick(double now) {
  while (!points_.empty() && now - points_.front().time > double(time)) points_.pop_front();
  // Expiry has already run, so a hidden or non-emitting trail still shrinks away.
  if (!emitting || !isVisibleCandidate()) return;
  const Vector3 p = transform()->position();
  // Measures from the second newest point because the newest one moves. With a 0.1 minimum and a
  // point at 0, positions 0.04 and 0.08 share one point; 0.12 adds another, leaving 0.08 fixed.
  if (points_.size() >= 2 &&
      Vector3::Distance(points_[points_.size() - 2].position, p) < minVertexDistance) {
    // Not far enough from the last kept point: the newest point just follows the object.
    points_.back() = {p, now};
    return;
  }
  points_.push_back({p, now});
}

Bounds TrailRenderer::bounds() const {
  if (points_.empty()) return Bounds(gameObject() ? transform()->position() : Vector3(), {});
  Bounds b(points_.front().position, {});
  for (const auto& p : points_) b.Encapsulate(p.position);
  b.Expand(std::max(startWidth, endWidth));
  return b;
}

void TrailSystem::Render(World& world) {
  if (!world.presenting()) return;
  const double now = world.time().time;
  for (TrailRenderer* t : world.registry<TrailRenderer>().all()) t->Tick(now);
}

}  // namespace engine
