#pragma once
// The world around the track of "Main": the sky and the light it gives, the sea (a rippled
// surface that follows the camera out to the horizon), islands along both sides, a hazy far
// shore, and the particle bursts of the run's moments.

#include "engine/core/world.h"

namespace crowdpull::content {

// The sea's surface lies this far below the track's floor: a man who falls off an edge stays in
// sight for a while before he goes under.
inline constexpr float kSeaLevel = -3.5f;

// What "Main" switches on; each piece left off gives the plain look (a solid background, flat
// ambient light, no islands, no particles).
struct WorldLook {
  bool sky = true;           // sky gradient, sun glow and far shore behind the camera's view
  bool skyAmbient = true;    // ambient light from the sky above and the sea below
  bool islands = true;       // islands with palms beside the track
  bool seaToHorizon = true;  // the sea follows the camera, so it never ends before the horizon
  bool gateSparks = true, pickUpPuffs = true, fallSpray = true, finishConfetti = true;
};

// The sun, ambient light, fog and sky of "Main".
void BuildSkyAndLight(engine::World& w, const WorldLook& look);
// The islands, the sea's follower and the effects object with its particle systems; `camera`
// is the main camera's object (the islands and the sea keep around it).
void BuildSurroundings(engine::World& w, const WorldLook& look, engine::Transform* camera,
                       engine::SceneObject* water);

}  // namespace crowdpull::content
