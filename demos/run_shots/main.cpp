// demo_run_shots: pictures of a whole run of the real game as a player sees it. The built-in
// player plays "Main" offscreen at the fixed frame time of 1/60 s, driving it only through
// pointer events; a picture is saved at each of seven moments read from the game's state: the
// start, running through a gate, a pick-up, a rope fight with the tap meter up, an enemy falling,
// the stair and the finish formation.
//
//   demo_run_shots --out DIR [--seed S] [--width W] [--height H] [--frames N] [--data-dir DIR]
//
// A run that ends before every moment was seen is followed by the next one (the player presses
// replay), until all seven are in or N frames (default 20000) have passed. Saved values go to a
// scratch data folder unless --data-dir names one, so the player's own progress is never touched.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/game_world.h"
#include "content/content.h"
#include "demos/common/shot_command.h"
#include "demos/run_shots/moments.h"
#include "engine/gl/gl_renderer.h"
#include "engine/platform/window.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

using crowdpull::demos::ShotArgs;

const char* const kUsage =
    "usage: demo_run_shots --out DIR [--seed S] [--width W] [--height H] [--frames N] "
    "[--data-dir DIR]\n";

// Plays until every moment is shot or the frame budget is spent; returns the exit status.
int Play(const ShotArgs& args, std::string& error) {
  auto owned = crowdpull::app::NewGameWorld(
      {.dataDir = args.dataDir, .seed = args.seed, .width = args.width, .height = args.height});
  engine::World& world = *owned;

  engine::WindowOptions options;
  options.title = "crowdpull run shots";
  options.width = args.width;
  options.height = args.height;
  options.offscreen = true;
  options.samples = 4;  // smooth edges, as the game's window has them
  std::unique_ptr<engine::Window> window = engine::Window::Create(options, &error);
  if (!window) return 1;
  if (!window->Attach(world)) {
    error = "the renderer did not start";
    return 1;
  }
  world.LoadScene(crowdpull::content::kFirstScene);

  crowdpull::app::Autoplay player(args.seed);
  std::vector<crowdpull::demos::Moment> moments = crowdpull::demos::RunMoments();
  size_t left = moments.size();
  int status = 0;
  // Only the frames that are saved are drawn: a moment's shot comes at least one frame after it
  // was first seen, so the frame to save is known before it runs.
  engine::gl::GlRenderer& renderer = *window->renderer();
  for (long frame = 0; frame < args.frames && left > 0; ++frame) {
    player.BeforeFrame(world, world.input());
    window->PollEvents();
    renderer.options.drawFrames = std::any_of(
        moments.begin(), moments.end(), [](const auto& m) { return !m.shot && m.countdown == 0; });
    world.Step(kFrame);
    for (auto& m : moments) {
      if (m.shot) continue;
      if (m.countdown < 0 && m.holds()) m.countdown = std::max(m.delay, 1);
      if (m.countdown < 0 || m.countdown-- > 0) continue;
      m.shot = true;
      --left;
      const fs::path file = args.out / (m.name + ".png");
      if (!window->SaveScreenshotPng(file)) {
        std::cerr << "demo_run_shots: cannot write " << file.string() << "\n";
        status = 1;
        continue;
      }
      std::cout << file.string() << "  (" << m.what << ", frame " << frame << ")\n";
    }
  }
  for (const auto& m : moments)
    if (!m.shot) {
      std::cerr << "demo_run_shots: never saw " << m.what << " within " << args.frames
                << " frames\n";
      status = 1;
    }
  window->Detach();
  world.Quit();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  return crowdpull::demos::RunShotCommand(
      "demo_run_shots", kUsage, true, argc, argv, [](const ShotArgs& args) {
        std::string error;
        const int status = Play(args, error);
        if (!error.empty())
          std::cerr << "demo_run_shots: cannot render offscreen: " << error << "\n";
        return status;
      });
}
