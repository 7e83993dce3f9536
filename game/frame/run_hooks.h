#pragma once
// RunHooks: what a game built on the template adds to the run the game controller drives. The
// game controller asks every active component that implements it, in the scene's order: when the
// scene starts (after the HUD is filled; a game builds its level here), when play starts, when a
// run ends (before its score is stored and reported: a game may add to it), and for the report of
// the run (a game adds its own figures). The template itself implements none.

#include "game/frame/run_events.h"

namespace crowdpull {

class RunHooks {
 public:
  virtual ~RunHooks() = default;
  virtual void OnSceneStart() {}
  virtual void OnPlay() {}
  virtual void OnRunEnding(bool /*completed*/) {}
  virtual void OnRunReport(RunResult& /*result*/) {}
};

}  // namespace crowdpull
