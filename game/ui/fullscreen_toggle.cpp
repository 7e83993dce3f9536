/*
 * Asks the world to flip fullscreen when button 0 is pressed, and re-reads the state every frame
 * so the icon also follows changes made elsewhere.
 */
#include "game/ui/fullscreen_toggle.h"

#include "engine/core/world.h"
#include "game/sound/sfx.h"

namespace crowdpull {

void FullscreenToggle::Toggle() {
  World& world = World::Current();
  world.RequestFullscreen(!world.fullscreen());
}

void FullscreenToggle::Update() {
  if (Image* image = icon.get()) image->sprite = World::Current().fullscreen() ? leave : enter;
}

void FullscreenToggle::OnPointerDown(const PointerEventData& e) {
  if (e.button != 0) return;
  PlaySfx(Sfx::Click);
  Toggle();
}

}  // namespace crowdpull
