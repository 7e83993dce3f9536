/*
 * Update() looks at the resume count before the key and returns after a change, so an Escape in
 * that same frame cannot undo the pause just made.
 */
#include "game/ui/pause_key.h"

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "game/frame/a.h"
#include "game/ui/canvas_controller.h"

namespace crowdpull {

void PauseKey::Start() { resumes_ = World::Current().resumeCount(); }

void PauseKey::Update() {
  const int resumes = World::Current().resumeCount();
  if (resumes != resumes_) {
    resumes_ = resumes;
    if (IsPlaying()) A::CC()->Pause(0);
    return;
  }
  if (!Input::GetKeyDown("Escape")) return;
  if (IsPlaying())
    A::CC()->Pause(0);
  else if (IsPause())
    A::CC()->Resume(0);
}

}  // namespace crowdpull
