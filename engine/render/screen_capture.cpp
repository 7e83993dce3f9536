/*
 * Queues screenshot paths in one list for the whole process and hands it over by swapping in an
 * empty one.
 */
#include "engine/render/screen_capture.h"

#include <utility>

namespace engine {
namespace {

std::vector<std::filesystem::path>& Pending() {
  static std::vector<std::filesystem::path> pending;
  return pending;
}

}  // namespace

void ScreenCapture::CaptureScreenshot(const std::filesystem::path& path) {
  Pending().push_back(path);
}

std::vector<std::filesystem::path> ScreenCapture::TakeRequests() {
  return std::exchange(Pending(), {});
}

}  // namespace engine
