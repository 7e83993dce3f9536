#pragma once
// WindowOverlay: a developer view drawn over every frame of a window, which sees the window's
// events before the world does (the scene inspector). The window calls it; it does not own it.

namespace engine {

class World;

class WindowOverlay {
 public:
  virtual ~WindowOverlay() = default;
  // The window's SDL window and GL context, once, before anything else; false when the overlay
  // cannot run (it is then left out).
  virtual bool Start(void* sdlWindow, void* glContext) = 0;
  // Every SDL event (an SDL_Event*), first; true keeps it from the world.
  virtual bool TakeEvent(const void* sdlEvent) = 0;
  // Over the frame `world` has just drawn, before it is shown or read back.
  virtual void Draw(World& world) = 0;
  // The window is going (or takes another overlay): free what Start made.
  virtual void Stop() = 0;
};

}  // namespace engine
