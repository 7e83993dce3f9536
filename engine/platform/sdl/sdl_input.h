#pragma once
// SdlInput: turns SDL's pointer, key and text events into a world's queued input. The first
// mouse button or the first finger down is the primary pointer; positions become drawable
// pixels with the origin bottom-left.

#include <SDL2/SDL.h>

#include <string>

namespace engine {

class InputState;

class SdlInput {
 public:
  // The window's size in window units and in drawable pixels, for mapping positions.
  struct Geometry {
    int windowWidth = 1, windowHeight = 1;
    int drawableWidth = 1, drawableHeight = 1;
  };

  // Queues what `event` means for the pointer, the keys or the text into `input` (which may be
  // null when no world is attached: the finger state still follows). True when the event was
  // one of those kinds.
  bool Handle(const SDL_Event& event, const Geometry& geometry, InputState* input);

  // The name a key is queued by: SDL's, or "Keycode N" for a key SDL has no name for (or a name
  // that is not UTF-8), so every key can be told apart, recorded and replayed.
  static std::string KeyName(SDL_Keycode key);

 private:
  void HandleMouse(const SDL_Event& event, const Geometry& geometry, InputState* input);
  void HandleFinger(const SDL_Event& event, const Geometry& geometry, InputState* input);

  SDL_FingerID primaryFinger_ = 0;
  bool fingerDown_ = false;
};

}  // namespace engine
