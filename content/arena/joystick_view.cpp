/*
 * Places the ring and knob once a frame from the joystick's anchor and the pointer, or hides both
 * when nothing steers.
 */
#include "content/arena/joystick_view.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/modes/player_joystick_controller.h"

namespace crowdpull::content {

using namespace engine;

void JoystickView::LateUpdate() {
  const PlayerJoystickController* s = stick.get();
  const bool steering =
      s && s->enabled() && (IsPlaying() || s->isPlaying) && IsClick() && PointerForGame();
  for (RectTransform* part : {ring.get(), knob.get()})
    if (part) part->gameObject()->SetActive(steering);
  if (!steering || !ring || !knob) return;
  const float scale = canvas ? canvas->scaleFactor() : 1;
  const Vector3 anchor = s->mp;
  Vector3 finger = MP();
  // Past the radius the knob stays on the rim, in the finger's direction.
  if (Vector3::Distance(anchor, finger) > s->radius)
    finger = anchor + (finger - anchor).normalized() * s->radius;
  // Pointer positions and the radius are in pixels, sizes in canvas units: radius 100 at scale 2
  // gives a ring 100 units wide and a knob of 45.
  const float side = 2 * s->radius / scale;
  ring->SetSizeDelta({side, side});
  ring->SetAnchoredPosition({anchor.x / scale, anchor.y / scale});
  knob->SetSizeDelta({side * 0.45f, side * 0.45f});
  knob->SetAnchoredPosition({finger.x / scale, finger.y / scale});
}

}  // namespace crowdpull::content
