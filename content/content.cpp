#include "content/content.h"

#include "content/main/crowd_templates.h"
#include "content/main/fight_templates.h"
#include "content/main/ground_template.h"
#include "content/main/level_templates.h"
#include "content/main/main_scene.h"
#include "content/placeholder/placeholder_scenes.h"
#if __has_include("content/startup/startup_scene.h")
#include "content/startup/startup_scene.h"
#define CROWDPULL_HAS_STARTUP 1
#endif

namespace crowdpull::content {

void RegisterAll(engine::World& world) {
  RegisterPlaceholderScenes(world);
#if CROWDPULL_HAS_STARTUP
  RegisterStartupScene(world);
#endif
  RegisterCrowdTemplates(world);
  RegisterFightTemplates(world);
  RegisterGroundTemplates(world);
  RegisterLevelTemplates(world);
  RegisterMainScene(world);
}

}  // namespace crowdpull::content
