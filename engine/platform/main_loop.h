#pragma once
// RunMainLoop: calls `frame` once per frame until it returns false. On the desktop that is a
// plain loop (each frame holds its own rate, see Window::RunFrame) and it returns when the loop
// ends. In the browser the page's animation frames call `frame`, and RunMainLoop never returns
// to its caller: the page lives on, so whatever `frame` refers to must stay alive (the caller's
// stack is kept as it is).

#include <functional>

namespace engine {

void RunMainLoop(std::function<bool()> frame);

}  // namespace engine
