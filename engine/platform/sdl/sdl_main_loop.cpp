// The desktop's main loop: the frames run back to back, each pacing itself.

#include "engine/platform/main_loop.h"

namespace engine {

void RunMainLoop(std::function<bool()> frame) {
  while (frame()) {
  }
}

}  // namespace engine
