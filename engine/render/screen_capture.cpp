/*
 * Queues screenshot paths in the current world's context until TakeRequests collects them; nothing
 * is drawn or written here.
 */
#include "engine/render/screen_capture.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct Requests {
  std::vector<std::filesystem::path> pending;
};

}  // namespace

void ScreenCapture::CaptureScreenshot(const std::filesystem::path& path) {
  World* world = World::CurrentOrNull();
  if (!world) {
    Debug::LogWarning("screenshot " + path.string() + ": no world is running; nothing is saved");
    return;
  }
  world->ctx<Requests>().pending.push_back(path);
}

std::vector<std::filesystem::path> ScreenCapture::TakeRequests(World& world) {
  // Swapping in an empty list hands each request out once, so a second call without new captures
  // returns nothing.
  return std::exchange(world.ctx<Requests>().pending, {});
}

std::vector<std::filesystem::path> ScreenCapture::TakeRequests() {
  return TakeRequests(World::Current());
}

}  // namespace engine
