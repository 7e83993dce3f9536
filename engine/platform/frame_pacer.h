#pragma once
// FramePacer: measures the real time between frames and holds frames to a target rate by
// sleeping out the rest of each one (vsync may already have waited). Platform-free; a platform
// whose host paces frames itself (a browser's animation frames) need not wait.

#include <chrono>

namespace engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // Marks the start of a frame; returns the seconds since the previous one began (1/60 for the
  // first frame).
  float BeginFrame();
  // Sleeps until 1/fps seconds after the start of the frame begun last.
  void WaitForFrameEnd(int fps) const;

 private:
  Clock::time_point frameStart_ = Clock::now();
  bool first_ = true;
};

}  // namespace engine
