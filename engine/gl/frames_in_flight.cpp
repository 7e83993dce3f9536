#include "engine/gl/frames_in_flight.h"

#include <cstdint>

namespace engine::gl {

void FramesInFlight::EndFrame() {
  GLsync& slot = fences_[size_t(next_)];
  if (slot) {
    // A second at a time, so a context lost mid-wait does not hang the game.
    constexpr GLuint64 kSecond = 1'000'000'000ull;
    for (int tries = 0; tries < 10; ++tries) {
      const GLenum state = glClientWaitSync(slot, GL_SYNC_FLUSH_COMMANDS_BIT, kSecond);
      if (state != GL_TIMEOUT_EXPIRED) break;
    }
    glDeleteSync(slot);
  }
  slot = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  next_ = (next_ + 1) % kFramesInFlight;
}

void FramesInFlight::Clear() {
  for (GLsync& fence : fences_) {
    if (fence) glDeleteSync(fence);
    fence = nullptr;
  }
  next_ = 0;
}

}  // namespace engine::gl
