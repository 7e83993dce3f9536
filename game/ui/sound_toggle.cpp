/*
 * Toggle() stores the new switch before it asks for the click, so the click comes with sound
 * already on. The icon is set again from the stored switch every frame.
 */
#include "game/ui/sound_toggle.h"

#include "engine/core/world.h"
#include "game/sound/sfx.h"
#include "game/sound/sound_setting.h"

namespace crowdpull {

void SoundToggle::Toggle() {
  const bool on = !sound::IsOn();
  sound::SetOn(on);
  if (on) PlaySfx(Sfx::Click);
  Show(on);
}

void SoundToggle::OnEnable() {
  sound::Apply(World::Current());
  Show(sound::IsOn());
}

void SoundToggle::Update() { Show(sound::IsOn()); }

void SoundToggle::OnPointerDown(const PointerEventData& e) {
  if (e.button == 0) Toggle();
}

void SoundToggle::Show(bool on) {
  if (Image* image = icon.get()) image->sprite = on ? soundOn : soundOff;
}

}  // namespace crowdpull
