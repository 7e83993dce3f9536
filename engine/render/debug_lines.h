#pragma once
// Debug lines: segments drawn over the scene for a while, for development. DebugDraw::Line keeps
// a segment for `duration` seconds of game time (0: this frame only). The GL renderer draws them
// when the system is visible: always in editor mode, otherwise when switched on.

#include <vector>

#include "engine/core/system.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {

struct DebugLine {
  Vector3 from, to;
  Color color;
  double expires;  // game time after which it goes
  bool depthTest;
  bool oneFrame;
};

class DebugLineSystem final : public EngineSystem {
 public:
  void Add(const DebugLine& line) { lines_.push_back(line); }
  const std::vector<DebugLine>& lines() const { return lines_; }
  // Drawn in editor mode, or when shown explicitly.
  bool visible(const World& world) const;
  void SetVisible(bool show) { forced_ = show; }
  void Clear() { lines_.clear(); }
  // Drops one-frame lines and those whose time is up.
  void EndFrame(World& world) override;

 private:
  std::vector<DebugLine> lines_;
  bool forced_ = false;
};

class DebugDraw {
 public:
  static void Line(const Vector3& from, const Vector3& to, const Color& color = Color::white(),
                   float duration = 0, bool depthTest = true);
  // A segment from start to start + dir.
  static void Ray(const Vector3& start, const Vector3& dir, const Color& color = Color::white(),
                  float duration = 0, bool depthTest = true);
};

}  // namespace engine
