#include "content/content.h"

#include "content/main/crowd_templates.h"
#include "content/main/fight_templates.h"
#include "content/main/ground_template.h"
#include "content/main/level_templates.h"
#include "content/main/main_scene.h"
#include "content/sounds/sound_bank.h"
#include "content/startup/startup_scene.h"

namespace crowdpull::content {

void RegisterAll(engine::World& world) {
  RegisterStartupScene(world);
  RegisterCrowdTemplates(world);
  RegisterFightTemplates(world);
  RegisterGroundTemplates(world);
  RegisterLevelTemplates(world);
  RegisterMainScene(world);
  RegisterSounds(world);
}

}  // namespace crowdpull::content
