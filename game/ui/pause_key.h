#pragma once
// PauseKey: the Escape key pauses a run and resumes a paused one, through the canvas controller
// (so it does what the pause and resume buttons do, and nothing where the scene has no pause).
// A run the platform held still (a browser page hidden, its graphics lost) comes back paused,
// so the player finds the pause panel rather than a run already going on.

#include "game/frame/mb.h"

namespace crowdpull {

class PauseKey : public MB {
 public:
  void Start() override;
  void Update() override;

 private:
  int resumes_ = 0;  // the world's resume count last seen
};

}  // namespace crowdpull
