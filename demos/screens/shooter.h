#pragma once
// Shooter: the real game ("Startup", then "Main") in an offscreen window at the fixed frame time,
// with the few moves a screenshot tour needs: run frames, tap, run until something holds, and
// save what the last frame drew.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/math/vector2.h"
#include "engine/platform/window.h"

namespace crowdpull::demos {

class Shooter {
 public:
  // Opens the offscreen window and loads "Startup"; false with the reason in `error`.
  bool Open(int width, int height, const std::filesystem::path& dataDir, std::string& error);
  ~Shooter();

  engine::World& world() { return *world_; }
  int width() const { return width_; }
  int height() const { return height_; }

  void Frames(int n);
  // A pointer down and up at a screen point (pixels, origin bottom-left), one frame each.
  void Tap(engine::Vector2 at);
  // Runs frames until `done` holds; false when `limit` frames pass first.
  bool RunUntil(const std::function<bool()>& done, int limit);
  // Runs frames with `beforeFrame` called ahead of each, until `done` or the limit.
  bool DriveUntil(const std::function<void(engine::World&)>& beforeFrame,
                  const std::function<bool()>& done, int limit);
  // Writes the last drawn frame as <folder>/<name>.png.
  bool Shoot(const std::filesystem::path& folder, const std::string& name);

 private:
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::Window> window_;
  int width_ = 0, height_ = 0;
};

}  // namespace crowdpull::demos
