#pragma once
// UIButton: a button that calls a screen or settings operation chosen by its kind. It acts on
// the press (pointer down), so the start button takes effect before the same tap could start the
// run on its own.

#include "engine/ui/event_handlers.h"
#include "game/frame/mb.h"

namespace crowdpull {

enum class UIButtonType : int32_t {
  Pause = 0,
  Settings = 1,
  Replay = 2,
  Resume = 3,
  Play = 4,
  Save = 5,
  Done = 6,
  Clear = 7
};

class UIButton : public MB, public IPointerDownHandler {
 public:
  UIButtonType type = UIButtonType::Pause;

  // Dispatches on `type`; a value outside the enumeration does nothing.
  void Click();
  void OnPointerDown(const PointerEventData& e) override;
};

}  // namespace crowdpull
