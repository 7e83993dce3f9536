/*
 * Fills a world with the game's scenes, templates and sounds through one call. The engine fields
 * take no world: they go into a static registry, whichever world is being filled.
 */
#include "content/content.h"

#include "content/kit/engine_fields.h"
#include "content/main/crowd_templates.h"
#include "content/main/fight_templates.h"
#include "content/main/ground_template.h"
#include "content/main/level_templates.h"
#include "content/scene_list.h"
#include "content/sounds/sound_bank.h"

namespace crowdpull::content {

void RegisterAll(engine::World& world) {
  kit::RegisterEngineFields();
  RegisterScenes(world);
  RegisterCrowdTemplates(world);
  RegisterFightTemplates(world);
  RegisterGroundTemplates(world);
  RegisterLevelTemplates(world);
  RegisterSounds(world);
}

}  // namespace crowdpull::content
