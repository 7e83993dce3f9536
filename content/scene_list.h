#pragma once
// The scenes of this build, by name: the lines of content/scenes.def, each naming a scene once.
// The list is what `crowdpull --scene NAME` accepts and what `--help` lists, in its order;
// RegisterScenes registers every scene in it (and the templates of those that have some).
//
// To add a scene: write `void BuildMyScene(engine::World&)` in namespace crowdpull::content and
// add `CP_SCENE(My)` to content/scenes.def (`make scene NAME=My` does both, with a test).

#include <span>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace crowdpull::content {

struct SceneEntry {
  const char* name;
  void (*build)(engine::World& world);      // builds the scene's objects
  void (*templates)(engine::World& world);  // registers its templates, or null
};

// Every scene, in the order the command line lists them.
std::span<const SceneEntry> Scenes();
std::vector<std::string> SceneNames();
bool IsSceneName(const std::string& name);
// Registers every scene under its name, and the templates of each; inside the editor each scene
// but the first also gets the developer tools (content/developer_tools.h).
void RegisterScenes(engine::World& world);

}  // namespace crowdpull::content
