#pragma once
// A fresh game world, as a new process would start one: settings and analytics read the data dir
// anew, the random sequence is seeded, and the world has the standard systems and the game's
// content, with the screen size given. Its first scene is not loaded yet.

#include <filesystem>
#include <memory>

#include "engine/core/world.h"

namespace crowdpull::app {

struct GameWorldOptions {
  std::filesystem::path dataDir;  // empty: keep the current data dir
  unsigned seed = 0;
  int width = 540;
  int height = 960;
  bool editor = false;
  std::filesystem::path project;  // the editor-time upkeep's project folder; empty: current
};

std::unique_ptr<engine::World> NewGameWorld(const GameWorldOptions& options);

}  // namespace crowdpull::app
