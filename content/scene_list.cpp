/*
 * Keeps one table pairing each scene's name with its registering function; the span, the list of
 * names and the name check all read it, so a new row reaches all three.
 */
#include "content/scene_list.h"

#include <algorithm>
#include <iterator>

#include "content/arena/arena_scene.h"
#include "content/main/main_scene.h"
#include "content/startup/startup_scene.h"
#include "content/toolkit/navigation_scene.h"
#include "content/toolkit/roads_scene.h"

namespace crowdpull::content {
namespace {

// One line per scene; the name must be the one the function registers.
constexpr SceneEntry kScenes[] = {
    {"Startup", RegisterStartupScene},
    {"Main", RegisterMainScene},
    {"Navigation", RegisterNavigationScene},
    {"Roads", RegisterRoadsScene},
    {"Arena", RegisterArenaScene},
};

}  // namespace

std::span<const SceneEntry> Scenes() { return kScenes; }

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const SceneEntry& e : kScenes) names.emplace_back(e.name);
  return names;
}

bool IsSceneName(const std::string& name) {
  // Comparing with a std::string compares characters, not pointers, and case counts: "main" is not
  // found.
  return std::any_of(std::begin(kScenes), std::end(kScenes),
                     [&](const SceneEntry& e) { return name == e.name; });
}

}  // namespace crowdpull::content
