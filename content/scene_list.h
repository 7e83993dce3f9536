#pragma once
// The scenes of this build, by name. Each scene has one line in the table in scene_list.cpp: its
// name and the function that registers it with a world. The table is what `crowdpull --scene NAME`
// accepts and what `--help` lists, in the table's order; RegisterAll registers every scene in it.
//
// To add a scene: write `void RegisterMyScene(engine::World&)` that calls
// `world.RegisterScene("MyScene", ...)`, and add `{"MyScene", RegisterMyScene},` to the table.

#include <span>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace crowdpull::content {

struct SceneEntry {
  const char* name;
  void (*registerScene)(engine::World& world);
};

// Every scene, in the order the command line lists them.
std::span<const SceneEntry> Scenes();
std::vector<std::string> SceneNames();
bool IsSceneName(const std::string& name);

}  // namespace crowdpull::content
