#pragma once
// A bound on how far the CPU may run ahead of the GPU.
//
// A driver queues the commands of a frame and runs them later. Without a frame boundary (a
// swap), as when frames are drawn offscreen back to back, nothing stops the queue from growing:
// every frame's streamed vertex and instance buffers stay alive until the GPU gets to them, and
// the process's memory grows with the session. A fence at the end of each frame, waited on a
// few frames later, keeps at most `kFramesInFlight` frames queued, with or without a swap.

#include <epoxy/gl.h>

#include <array>

namespace engine::gl {

class FramesInFlight {
 public:
  static constexpr int kFramesInFlight = 2;

  // Marks the end of a frame's commands; waits until the frame drawn kFramesInFlight frames ago
  // is finished.
  void EndFrame();
  // Forgets the fences (while the context is current).
  void Clear();

 private:
  std::array<GLsync, kFramesInFlight> fences_{};
  int next_ = 0;
};

}  // namespace engine::gl
