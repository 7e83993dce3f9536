#pragma once
// The seven moments of a run worth a picture, each read from the game's own state once per frame:
// the start, the head passing a gate, a pick-up joining, a rope fight with the meter up, an
// enemy man falling off his ground, the crowd at the stair and the finish formation.
//
// A moment fires once: its picture is taken `delay` frames after the first frame its condition
// holds, so that what it shows has begun to move (the delay runs on even if the condition stops).
// The delay is at least one frame, so the frame to be saved is known before it runs.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace crowdpull::demos {

struct Moment {
  std::string name;             // the file name, without ".png"
  std::string what;             // what it shows, for the report
  std::function<bool()> holds;  // true in the frames the moment is on
  int delay = 0;                // frames from the first frame it holds to the shot
  int countdown = -1;           // frames left to the shot once it held (-1: not yet)
  bool shot = false;
};

// The moments of a run in the order a run meets them. They look the crowd and the level up
// afresh every frame, so they survive a replay's scene load.
std::vector<Moment> RunMoments();

}  // namespace crowdpull::demos
