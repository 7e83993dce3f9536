#pragma once
// SoundToggle: the button that switches all sound on or off. A press flips the stored switch
// (applied at once), plays the button click when sound is now on, and shows the icon for the new
// state; whenever it becomes visible it shows, and applies, what is stored.

#include <memory>

#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "game/frame/mb.h"

namespace crowdpull {

class SoundToggle : public MB, public IPointerDownHandler {
 public:
  Ref<Image> icon;                   // shows `soundOn` or `soundOff`
  std::shared_ptr<Sprite> soundOn;   // a speaker with waves
  std::shared_ptr<Sprite> soundOff;  // a crossed-out speaker

  void Toggle();
  void OnEnable() override;
  // Follows the stored switch, which another sound switch (the HUD's, the pause panel's) may flip.
  void Update() override;
  void OnPointerDown(const PointerEventData& e) override;

 private:
  void Show(bool on);
};

}  // namespace crowdpull
