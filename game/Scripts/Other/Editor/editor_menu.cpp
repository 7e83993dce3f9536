/*
 * Instantiates in the current world the template listed under a menu text, which must match
 * exactly.
 */
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/Scripts/Other/Editor/editor_menu_item.h"

namespace crowdpull {

engine::SceneObject* EditorMenuItem::Create(std::string_view menu) {
  engine::World& world = engine::World::Current();
  for (const Entry& e : Entries()) {
    if (menu != e.menu) continue;
    const engine::Template* t = world.LoadResource(e.path);
    // A failed load ends the search and shares the log line below.
    if (!t) break;
    return world.Instantiate(*t);
  }
  engine::Debug::LogError("EditorMenuItem: nothing to create for \"" + std::string(menu) + "\"");
  return nullptr;
}

}  // namespace crowdpull
