#pragma once
// PlayerDragController: drag the body over the ground. A press remembers the pointer and the
// body's place; while held, the pointer's travel in pixels times posScl, sideways and (for
// vertical screen travel) in depth, gives the target `pos`. The body turns to the target and runs
// at full speed from disTh units away, slower closer, and stops exactly on it.

#include "game/frame/mb.h"

namespace crowdpull {

class PlayerDragController : public MB {
 public:
  float speed = 10;        // units per second at full speed
  float posScl = 0.02f;    // ground units per screen pixel
  float disTh = 10;        // distance from which the body runs at full speed
  bool isPlaying = false;  // drive it in any game state
  float dis = 0;           // distance from the body to the target
  Vector3 staPos;          // the body's place when the drag began
  Vector3 pos;             // the target

  void Start() override;
  void Update() override;
};

}  // namespace crowdpull
