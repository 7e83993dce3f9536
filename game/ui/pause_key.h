#pragma once
// PauseKey: the Escape key pauses a run and resumes a paused one, through the canvas controller
// (so it does what the pause and resume buttons do, and nothing where the scene has no pause).

#include "game/frame/mb.h"

namespace crowdpull {

class PauseKey : public MB {
 public:
  void Update() override;
};

}  // namespace crowdpull
