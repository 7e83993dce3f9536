/*
 * Prepares the process-wide state, then builds a world on top of it and hands ownership to the
 * caller.
 */
#include "app/game_world.h"

#include "content/content.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_dir.h"
#include "game/Scripts/Other/Editor/io.h"
#include "game/frame/process_state.h"
#include "game/sound/sound_setting.h"

namespace crowdpull::app {

std::unique_ptr<engine::World> NewGameWorld(const GameWorldOptions& options) {
  // Comes before the reset, so that whatever is read anew afterwards comes from the chosen folder.
  if (!options.dataDir.empty()) engine::SetDataDir(options.dataDir);
  ResetProcessState(options.seed);

  auto world = std::make_unique<engine::World>();
  world->SetEditor(options.editor);
  crowdpull::IO::SetProjectPath(options.project);
  world->SetScreenSize(options.width, options.height);
  engine::InstallStandardSystems(*world);
  content::RegisterAll(*world);
  sound::Apply(*world);  // the stored sound switch, as a new launch finds it
  return world;
}

}  // namespace crowdpull::app
