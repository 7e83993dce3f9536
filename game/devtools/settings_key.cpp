/*
 * Update polls the key only once the editor test has passed, then toggles through A::GS().
 */
#include "game/devtools/settings_key.h"

#include "engine/core/input.h"
#include "game/devtools/game_settings.h"
#include "game/frame/a.h"

namespace crowdpull {

void SettingsKey::Update() {
  if (World::Current().isEditor() && Input::GetKeyDown("F1")) A::GS()->Settings();
}

}  // namespace crowdpull
