#pragma once
// RunMainLoop: calls `frame` once per frame until it returns false. On the desktop that is a
// plain loop (each frame holds its own rate, see Window::RunFrame) and it returns when the loop
// ends. In the browser the page's animation frames call `frame`, and RunMainLoop never returns
// to its caller: it hands control back to the page by unwinding the stack without running any
// destructor, and the stack's memory is then reused. So `frame` must use only what lives on the
// heap (or in statics), never the locals of its callers.

#include <functional>

namespace engine {

void RunMainLoop(std::function<bool()> frame);

}  // namespace engine
