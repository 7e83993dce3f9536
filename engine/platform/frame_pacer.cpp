/*
 * BeginFrame stamps a frame's start and WaitForFrameEnd sleeps until one period past that stamp,
 * so work done in between counts towards the period.
 */
#include "engine/platform/frame_pacer.h"

#include <thread>

namespace engine {

float FramePacer::BeginFrame() {
  const auto now = Clock::now();
  const float dt = first_ ? 1.0f / 60.0f : std::chrono::duration<float>(now - frameStart_).count();
  first_ = false;
  frameStart_ = now;
  return dt;
}

void FramePacer::WaitForFrameEnd(int fps) const {
  const auto frameEnd = frameStart_ + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(1.0 / fps));
  // A frame that has already overrun does not wait.
  if (Clock::now() < frameEnd) std::this_thread::sleep_until(frameEnd);
}

}  // namespace engine
