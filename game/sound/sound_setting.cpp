#include "game/sound/sound_setting.h"

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/player_prefs.h"

namespace crowdpull::sound {
namespace {

using engine::PlayerPrefs;

// What the stored value is when it is not 0 or 1, for the log; empty when it is fine.
std::string Problem() {
  if (!PlayerPrefs::HasKey(kSoundKey)) return {};
  // GetInt falls back to its default when the key holds another kind: two defaults tell.
  const int a = PlayerPrefs::GetInt(kSoundKey, -7), b = PlayerPrefs::GetInt(kSoundKey, -8);
  if (a != b) {
    const std::string text = PlayerPrefs::GetString(kSoundKey, "\x01");
    if (text != "\x01") return "the text \"" + text + "\"";
    return "the number " + std::to_string(PlayerPrefs::GetFloat(kSoundKey));
  }
  if (a == 0 || a == 1) return {};
  return "the number " + std::to_string(a);
}

}  // namespace

bool IsOn() {
  const std::string problem = Problem();
  if (problem.empty()) return PlayerPrefs::GetInt(kSoundKey, 1) == 1;
  static std::string reported;
  if (reported != problem) {
    reported = problem;
    engine::Debug::LogWarning(std::string("settings: \"") + kSoundKey + "\" holds " + problem +
                              " instead of 1 or 0; sound stays on until it is switched");
  }
  return true;
}

void SetOn(bool on) {
  PlayerPrefs::SetInt(kSoundKey, on ? 1 : 0);
  if (engine::World* world = engine::World::CurrentOrNull()) Apply(*world);
}

void Apply(engine::World& world) {
  if (engine::AudioSystem* audio = engine::AudioSystem::Of(world))
    audio->SetMasterVolume(IsOn() ? 1.0f : 0.0f);
}

}  // namespace crowdpull::sound
