#pragma once
// FullscreenToggle: a button that switches the game between fullscreen and a window (on a page:
// the whole page fullscreen, or back). It acts on the press, as the other buttons do; the window
// carries the request out after the frame. The icon shows what a press does.

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "game/frame/mb.h"

namespace crowdpull {

class FullscreenToggle : public MB, public IPointerDownHandler {
 public:
  Ref<Image> icon;                // shows `enter` or `leave`
  std::shared_ptr<Sprite> enter;  // four corners pointing out
  std::shared_ptr<Sprite> leave;  // four corners pointing in

  void Toggle();
  void Update() override;
  void OnPointerDown(const PointerEventData& e) override;
};

}  // namespace crowdpull
