/*
 * Settles who owns a press at Down and keeps that answer in one flag until Up.
 */
#include "engine/inspector/pointer_owner.h"

namespace engine {

bool PointerOwner::Over(Vector2 p) const {
  for (const Rect& r : windows_)
    if (r.Contains(p)) return true;
  return false;
}

bool PointerOwner::Take(Action action, Vector2 p) {
  switch (action) {
    case Action::Down:
      held_ = Over(p);
      return held_;
    case Action::Move:
      return held_;
    case Action::Up: {
      // Saved before the reset, so the release itself is still reported as taken.
      const bool taken = held_;
      held_ = false;
      return taken;
    }
  }
  return false;
}

}  // namespace engine
