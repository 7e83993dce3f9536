#pragma once
// ScreenCapture: asks for a screenshot of the game view. The request is carried out by the
// platform layer once the frame has been drawn; without a window (headless runs) there is no game
// view and nobody takes the request.

#include <filesystem>
#include <vector>

namespace engine {

class ScreenCapture {
 public:
  // Saves the game view as a PNG file at `path` after the current frame.
  static void CaptureScreenshot(const std::filesystem::path& path);
  // The requests made since the last call, oldest first (the platform layer takes them).
  static std::vector<std::filesystem::path> TakeRequests();
};

}  // namespace engine
