/*
 * Steps the game world in an offscreen window at a fixed frame time and writes what it drew to PNG
 * files. Open has to succeed first, because the methods that run frames, tap or save use the world
 * and window without a null check. Frames does the polling and stepping; Tap and the two waiting
 * loops go through it, so they advance time in the same way.
 */
#include "demos/screens/shooter.h"

#include <iostream>

#include "app/game_world.h"
#include "content/content.h"

namespace crowdpull::demos {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

}  // namespace

bool Shooter::Open(int width, int height, const std::filesystem::path& dataDir,
                   std::string& error) {
  width_ = width;
  height_ = height;
  world_ = app::NewGameWorld({.dataDir = dataDir, .width = width, .height = height});

  engine::WindowOptions options;
  options.title = "crowdpull screens";
  options.width = width;
  options.height = height;
  options.offscreen = true;
  options.samples = 4;  // smooth edges, as the game's window has them
  window_ = engine::Window::Create(options, &error);
  if (!window_) return false;
  if (!window_->Attach(*world_)) {
    error = "the renderer did not start";
    return false;
  }
  world_->LoadScene(content::kFirstScene);
  return true;
}

// The window lets go of the world while both still exist. The explicit resets then destroy the
// world before the window; the member order alone would destroy the window first.
Shooter::~Shooter() {
  if (window_) window_->Detach();
  if (world_) world_->Quit();
  world_.reset();
  window_.reset();
}

void Shooter::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    window_->PollEvents();
    world_->Step(kFrame);
  }
}

void Shooter::Tap(engine::Vector2 at) {
  world_->input().QueuePointer(engine::PointerAction::Down, at.x, at.y);
  // The press gets a step of its own before the release is queued, so a tap costs two frames.
  Frames(1);
  world_->input().QueuePointer(engine::PointerAction::Up, at.x, at.y);
  Frames(1);
}

bool Shooter::RunUntil(const std::function<bool()>& done, int limit) {
  return DriveUntil(nullptr, done, limit);
}

bool Shooter::DriveUntil(const std::function<void(engine::World&)>& beforeFrame,
                         const std::function<bool()>& done, int limit) {
  // The condition is tested ahead of each frame and once more after the last. With a limit of 3
  // that is at most 3 frames and 4 tests, and a condition that already holds costs no frame.
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    if (beforeFrame) beforeFrame(*world_);
    Frames(1);
  }
  return done();
}

bool Shooter::Shoot(const std::filesystem::path& folder, const std::string& name) {
  const std::filesystem::path file = folder / (name + ".png");
  if (!window_->SaveScreenshotPng(file)) {
    std::cerr << "demo_screens: cannot write " << file.string() << "\n";
    return false;
  }
  std::cout << file.string() << "\n";
  return true;
}

}  // namespace crowdpull::demos
