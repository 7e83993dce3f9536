#pragma once
// The engine's own components in the field registry, so the inspector shows and edits their
// fields as it does the game's: the camera, the light, colliders, sound sources and the kit's
// fitted camera.

namespace crowdpull::content::kit {

// Registers them; more than once does no harm (a name registered again replaces the entry).
void RegisterEngineFields();

}  // namespace crowdpull::content::kit
