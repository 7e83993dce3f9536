#pragma once
// The developer tools every scene has inside the editor (--editor): F1's settings panel, on a
// canvas of its own over the scene, unless the scene built its own panel (as "Main" does, with
// its gear on the HUD). F2's inspector is the window's, in every scene already.

#include "engine/core/world.h"

namespace crowdpull::content {

// Adds them to the scene just built, inside the editor only.
void AddDeveloperTools(engine::World& w);

}  // namespace crowdpull::content
