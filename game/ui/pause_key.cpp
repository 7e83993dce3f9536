/*
 * Polls Escape every frame but acts only when it goes down, so holding the key does not flip
 * between pause and resume.
 */
#include "game/ui/pause_key.h"

#include "engine/core/input.h"
#include "game/frame/a.h"
#include "game/ui/canvas_controller.h"

namespace crowdpull {

void PauseKey::Update() {
  if (!Input::GetKeyDown("Escape")) return;
  if (IsPlaying())
    A::CC()->Pause(0);
  else if (IsPause())
    A::CC()->Resume(0);
}

}  // namespace crowdpull
