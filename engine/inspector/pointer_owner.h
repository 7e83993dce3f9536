#pragma once
// PointerOwner: who a pointer press belongs to while the inspector is shown. A press that starts
// over one of the inspector's windows belongs to the inspector until it is released: the world
// does not see it, its moves or its release. A press that starts elsewhere belongs to the game,
// release included, even when the pointer ends up over the inspector.

#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {

class PointerOwner {
 public:
  enum class Action { Down, Move, Up };

  // The inspector's windows this frame, in window units with the origin at the top left.
  void SetWindows(std::vector<Rect> windows) { windows_ = std::move(windows); }
  const std::vector<Rect>& windows() const { return windows_; }
  // Whether the inspector takes a pointer event at p (window units, origin top left).
  bool Take(Action action, Vector2 p);
  bool Over(Vector2 p) const;
  // Forgets a press the inspector held (it was hidden meanwhile).
  void Release() { held_ = false; }

 private:
  std::vector<Rect> windows_;
  bool held_ = false;
};

}  // namespace engine
