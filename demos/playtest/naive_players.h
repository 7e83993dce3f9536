#pragma once
// Players that do not look at the game: they only start the run and then act by the clock, the
// way a new player who has not understood the meter might. They feed the same input events a
// person would, through Runner::beforeFrame.

#include <functional>
#include <string>

#include "engine/core/input.h"
#include "engine/core/world.h"

namespace crowdpull::demos {

using FramePlayer = std::function<void(engine::World&, engine::InputState&)>;

// "idle": one tap to start, nothing else. "drag": starts with a press that it holds for the
// whole run, sweeping it from side to side. "blind": a tap every half second. "mash": a tap every
// fourth frame. Returns an empty function for any other name.
FramePlayer NaivePlayer(const std::string& kind);

}  // namespace crowdpull::demos
