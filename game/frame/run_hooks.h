#pragma once
// RunHooks: what a game built on the template adds to the run the game controller drives. The
// game controller asks every active component that implements it, in the scene's order: when the
// scene starts (after the HUD is filled; a game builds its level here), when play starts, and when
// a run ends (a game adds its own figures to the report). The template itself implements none.

#include "game/frame/run_events.h"

namespace crowdpull {

class RunHooks {
 public:
  virtual ~RunHooks() = default;
  virtual void OnSceneStart() {}
  virtual void OnPlay() {}
  virtual void OnRunReport(RunResult& /*result*/) {}
};

}  // namespace crowdpull
