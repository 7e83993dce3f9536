/*
 * Turns the entries of content/scenes.def into a constant table and answers every query from it.
 * The list is included twice under different meanings of the same two macros, first to declare the
 * functions and then to fill one row per scene, so the table keeps the list's order.
 */
#include "content/scene_list.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "content/content.h"
#include "content/developer_tools.h"

namespace crowdpull::content {

// The scenes' functions, declared from the list itself.
#define CP_SCENE(Name) void Build##Name##Scene(engine::World&);
#define CP_SCENE_WITH_TEMPLATES(Name)      \
  void Build##Name##Scene(engine::World&); \
  void Register##Name##Templates(engine::World&);
#include "content/scenes.def"
#undef CP_SCENE
#undef CP_SCENE_WITH_TEMPLATES

namespace {

// CP_SCENE(My) becomes {"My", BuildMyScene, nullptr}; the null tells RegisterScenes that there are
// no templates to call.
constexpr SceneEntry kScenes[] = {
#define CP_SCENE(Name) {#Name, Build##Name##Scene, nullptr},
#define CP_SCENE_WITH_TEMPLATES(Name) {#Name, Build##Name##Scene, Register##Name##Templates},
#include "content/scenes.def"
#undef CP_SCENE
#undef CP_SCENE_WITH_TEMPLATES
};

}  // namespace

std::span<const SceneEntry> Scenes() { return kScenes; }

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const SceneEntry& e : kScenes) names.emplace_back(e.name);
  return names;
}

bool IsSceneName(const std::string& name) {
  return std::any_of(std::begin(kScenes), std::end(kScenes),
                     [&](const SceneEntry& e) { return name == e.name; });
}

void RegisterScenes(engine::World& world) {
  for (const SceneEntry& e : kScenes) {
    if (e.templates) e.templates(world);
    // The first scene only hands over to the next; every other one gets the developer tools.
    if (std::string_view(e.name) == kFirstScene) {
      world.RegisterScene(e.name, e.build);
      continue;
    }
    // The build pointer is copied into the lambda, which therefore does not depend on the loop
    // variable. The tools come after the scene's own objects.
    world.RegisterScene(e.name, [build = e.build](engine::World& w) {
      build(w);
      AddDeveloperTools(w);
    });
  }
}

}  // namespace crowdpull::content
