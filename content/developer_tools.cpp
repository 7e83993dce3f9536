/*
 * Adds the settings panel to a scene; it has to run after the scene is built, because it looks for
 * a GameSettings already there.
 */
#include "content/developer_tools.h"

#include "content/kit/scene_setup.h"
#include "content/main/settings_panel.h"
#include "game/devtools/game_settings.h"

namespace crowdpull::content {

void AddDeveloperTools(engine::World& w) {
  if (!w.isEditor() || w.FindObjectOfType<GameSettings>(true)) return;
  engine::SceneObject* canvas = kit::CreateScreenCanvas(w, "DeveloperTools", 100);
  BuildSettingsPanel(canvas->transform(), GameSettingsRows());
}

}  // namespace crowdpull::content
