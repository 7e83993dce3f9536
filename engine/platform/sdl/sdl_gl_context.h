#pragma once
// Starting SDL's video and making the window with its OpenGL 3.3 context, for SdlWindow.

#include <SDL2/SDL.h>

#include <string>

namespace engine {

struct WindowOptions;

// Whether an X11 or Wayland display is there to open a window on.
bool HaveDisplay();

// Starts SDL's video (offscreen driver when asked) and game controllers, and makes the window
// with a current OpenGL 3.3 context, swap interval set and text input on. On failure it logs the
// reason, puts it in `error`, undoes what it started and returns false.
bool CreateGlWindow(const WindowOptions& options, bool offscreen, SDL_Window*& window,
                    SDL_GLContext& context, std::string* error);

}  // namespace engine
