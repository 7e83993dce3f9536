/*
 * Makes one clip per entry of kAllSfx on the first call and keeps the list for the rest of the
 * process, so each world registered later receives the same clip objects.
 */
#include "content/sounds/sound_bank.h"

#include <string>

#include "content/sounds/sound_recipes.h"
#include "engine/audio/audio_system.h"

namespace crowdpull::content {

const std::vector<engine::ClipRef>& GameSounds() {
  static const std::vector<engine::ClipRef> clips = [] {
    std::vector<engine::ClipRef> made;
    // The recipe captures sfx by value, so it stays valid after the loop.
    for (Sfx sfx : kAllSfx)
      made.push_back(std::make_shared<engine::AudioClip>(
          std::string(SfxName(sfx)), kSoundRate,
          engine::AudioClip::Recipe([sfx] { return SynthesiseSfx(sfx); })));
    return made;
  }();
  return clips;
}

void RegisterSounds(engine::World& world) {
  engine::AudioSystem* audio = engine::AudioSystem::Of(world);
  if (!audio) return;
  for (const engine::ClipRef& clip : GameSounds()) audio->AddClip(clip);
}

}  // namespace crowdpull::content
