#pragma once
// ScreenCapture: asks for a screenshot of the game view. The request is carried out by the
// platform layer once the frame has been drawn; without a window (headless runs) there is no game
// view and nobody takes the request. Requests belong to the world they were made in.

#include <filesystem>
#include <vector>

namespace engine {

class World;

class ScreenCapture {
 public:
  // Saves the current world's game view as a PNG file at `path` after the current frame. Without
  // a world there is nothing to draw: the request is dropped with a log line.
  static void CaptureScreenshot(const std::filesystem::path& path);
  // The requests made in `world` (or the current world) since the last call, oldest first (the
  // platform layer takes them).
  static std::vector<std::filesystem::path> TakeRequests(World& world);
  static std::vector<std::filesystem::path> TakeRequests();
};

}  // namespace engine
