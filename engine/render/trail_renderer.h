#pragma once
// TrailRenderer: a ribbon behind a moving object. Every frame, after LateUpdate, the trail
// system records the object's world position (when it moved at least minVertexDistance) and
// drops points older than `time` seconds of game time. The GL renderer draws the points as a
// camera-facing strip whose width and colour run from start (newest) to end (oldest). Nothing is
// recorded while the world is not presenting: a trail is only ever seen.

#include <deque>

#include "engine/core/system.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"

namespace engine {

class TrailRenderer final : public Renderer {
 public:
  TrailRenderer();
  ~TrailRenderer() override;

  float time = 5;        // seconds a point lives
  float startWidth = 1;  // at the object
  float endWidth = 1;    // at the oldest point
  Color startColor = Color::white();
  Color endColor = Color::white();
  float minVertexDistance = 0.1f;
  bool emitting = true;  // false: keep the points but add none

  struct Point {
    Vector3 position;
    double time;  // game time it was recorded
  };
  const std::deque<Point>& points() const { return points_; }
  int positionCount() const { return int(points_.size()); }
  void Clear() { points_.clear(); }
  void AddPosition(const Vector3& p);

  float WidthAt(float t) const { return startWidth + (endWidth - startWidth) * t; }
  Color ColorAt(float t) const { return Color::LerpUnclamped(startColor, endColor, t); }
  Bounds bounds() const override;

  // Records and ages the points; called by the trail system once per frame.
  void Tick(double now);

 protected:
  void OnAddedToObject() override;

 private:
  std::deque<Point> points_;
  Listing<TrailRenderer> trailListing_;  // in its world's trail registry
};

class TrailSystem final : public EngineSystem {
 public:
  void Render(World& world) override;
};

}  // namespace engine
