#pragma once
// PlayerJoystickController: a virtual joystick. A press sets the anchor; while held, the body
// heads the way the pointer lies from the anchor (screen up is forward, screen right is right)
// and runs at speed × (distance / radius), full speed from `radius` pixels on, the anchor being
// dragged along so that it stays at most `radius` pixels behind the pointer. Releasing stops it.
// From its first frame the body keeps its height and never tips over (no gravity, y and every
// rotation frozen), so a body the joystick alone drives stands still when let go.

#include "game/frame/mb.h"

namespace crowdpull {

class PlayerJoystickController : public MB {
 public:
  float speed = 10;        // units per second at full deflection
  float radius = 100;      // pixels of full deflection
  bool isPlaying = false;  // drive it in any game state
  float dis = 0;           // pixels from the anchor to the pointer

  void Start() override;
  void Update() override;
};

}  // namespace crowdpull
