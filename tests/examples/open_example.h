#pragma once
// An example scene opened as a launch opens it: a game world of its own on a fresh data folder,
// seeded with 1, the scene loaded and its first frames run.

#include <memory>
#include <string>

#include "app/game_world.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/test_world.h"

namespace crowdpull::testing {

inline std::unique_ptr<engine::World> OpenExample(const std::string& scene, int frames = 1) {
  auto world = app::NewGameWorld({.dataDir = engine::testing::FreshScratchDir(scene), .seed = 1});
  world->LoadScene(scene);
  engine::testing::StepFrames(*world, frames);
  return world;
}

}  // namespace crowdpull::testing
