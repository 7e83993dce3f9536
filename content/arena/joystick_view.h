#pragma once
// JoystickView: shows the virtual joystick under the finger while it steers: a ring of the
// joystick's radius round the anchor and a knob at the pointer (kept within the ring), both on
// the HUD canvas; hidden otherwise.

#include "game/frame/mb.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace crowdpull {
class PlayerJoystickController;
}

namespace crowdpull::content {

class JoystickView : public MB {
 public:
  Ref<PlayerJoystickController> stick;
  Ref<engine::Canvas> canvas;       // the HUD's, for its scale
  Ref<engine::RectTransform> ring;  // anchored at the canvas's lower-left corner
  Ref<engine::RectTransform> knob;

  void LateUpdate() override;
};

}  // namespace crowdpull::content
