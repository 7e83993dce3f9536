#pragma once
// BotRandomMoveController: a wanderer. While the game is Playing it runs forward at `velocity`,
// turning smoothly toward a random heading that it draws afresh every minTime..maxTime seconds;
// in every other state it stands still. The body keeps its height and never tips over.

#include "game/frame/mb.h"

namespace crowdpull {

class BotRandomMoveController : public MB {
 public:
  float velocity = 10;   // units per second
  float rotSpeed = 5;    // smoothing factor of the heading, per second
  float minTime = 1.5f;  // seconds between new headings, at least
  float maxTime = 3;     // and at most
  float curAngle = 0;    // heading now, degrees
  float angle = 0;       // heading it turns toward, degrees
  float t = 0;           // seconds the current heading lasts
  float dt = 0;          // seconds since it was drawn
  Vector3 vel;           // kept for scene data; not read or written

  void Start() override;
  void Update() override;
};

}  // namespace crowdpull
