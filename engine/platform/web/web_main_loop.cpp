// The browser's main loop: one frame per animation frame of the page.

#include <emscripten/emscripten.h>

#include <utility>

#include "engine/platform/main_loop.h"

namespace engine {
namespace {

std::function<bool()>& Frame() {
  static std::function<bool()> frame;
  return frame;
}

void RunOneFrame() {
  if (!Frame()()) emscripten_cancel_main_loop();
}

}  // namespace

void RunMainLoop(std::function<bool()> frame) {
  Frame() = std::move(frame);
  // fps 0: at the browser's animation frames. Simulating an endless loop leaves the caller's
  // stack in place and hands control back to the page.
  emscripten_set_main_loop(RunOneFrame, 0, 1);
}

}  // namespace engine
