#include "game/sound/sound_setting.h"

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/player_prefs.h"

namespace crowdpull::sound {

using engine::PlayerPrefs;

bool IsOn() {
  // Another kind of value (a text, 0.5) is reported by the store itself and reads as the default.
  const int stored = PlayerPrefs::GetInt(kSoundKey, 1);
  if (stored == 0 || stored == 1) return stored == 1;
  // Said once per world and value; without a world, every time.
  struct Reported {
    int value = 1;
  };
  Reported none;
  engine::World* world = engine::World::CurrentOrNull();
  int& reported = (world ? world->ctx<Reported>() : none).value;
  if (reported != stored) {
    reported = stored;
    engine::Debug::LogWarning(std::string("settings: \"") + kSoundKey + "\" holds the number " +
                              std::to_string(stored) +
                              " instead of 1 or 0; sound stays on until it is switched");
  }
  return true;
}

void SetOn(bool on) {
  PlayerPrefs::SetInt(kSoundKey, on ? 1 : 0);
  // Without a current world the switch is only stored.
  if (engine::World* world = engine::World::CurrentOrNull()) Apply(*world);
}

void Apply(engine::World& world) {
  if (engine::AudioSystem* audio = engine::AudioSystem::Of(world))
    audio->SetMasterVolume(IsOn() ? 1.0f : 0.0f);
}

}  // namespace crowdpull::sound
