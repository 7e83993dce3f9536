#pragma once
// GameProbe: the running game at a glance, as one JSON object, for tools that watch a game from
// outside its process (the browser test suite reads it from the page through crowdpull_probe):
//
//   {"scene": "Main", "state": "Playing", "level": 1, "name": "Player", "field": null,
//    "screen": [540, 960], "frame": 812, "head": [4.9, 0, 131.2], "gate_ahead": 6.5, "men": 7,
//    "power": 9, "fights_won": 1, "meter": {"active": true, "ready": true, "taps": 2, "pointer":
//    -0.31}}
//
// "name" is the stored player name; "field" the text of the focused text field, null when none
// is. "head" is null before the crowd exists; "gate_ahead" is how far (along z) the nearest gate in
// front of the head stands, null when none is; "meter" is null when the crowd has none. "ready"
// says a tap would be taken now; "taps" counts the taps rated since the fight began; "pointer" is
// the meter's pointer as a share of its half swing (0 at the centre).

#include <string>

#include "engine/core/world.h"

namespace crowdpull::app {

std::string ProbeGame(engine::World& world);

// The world crowdpull_probe() reports on (null: none).
void SetProbedWorld(engine::World* world);

}  // namespace crowdpull::app

// The probe of the world set last, valid until the next call; "null" when there is none.
extern "C" const char* crowdpull_probe();
