/*
 * Translates SDL mouse, touch, key and text events into entries queued on an InputState. Handle
 * sorts events by type and returns true for the types it knows, even when the event is dropped or
 * there is no input. Mouse and finger both end up as one pointer in drawable pixels, and the
 * finger being followed is remembered from one event to the next.
 */
#include "engine/platform/sdl/sdl_input.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/utf8.h"

namespace engine {

bool SdlInput::Handle(const SDL_Event& e, const Geometry& geometry, InputState* input) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      HandleMouse(e, geometry, input);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(e, geometry, input);
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat is dropped, so a held key queues one Down until its Up.
      if (input && !e.key.repeat) {
        input->QueueKey(KeyName(e.key.keysym.sym),
                        e.type == SDL_KEYDOWN ? KeyAction::Down : KeyAction::Up);
      }
      return true;
    case SDL_TEXTINPUT:
      if (input) input->QueueText(e.text.text);
      return true;
    default:
      return false;
  }
}

std::string SdlInput::KeyName(SDL_Keycode key) {
  const std::string name = SDL_GetKeyName(key);
  if (!name.empty() && IsValidUtf8(name)) return name;
  return "Keycode " + std::to_string(key);
}

void SdlInput::HandleMouse(const SDL_Event& e, const Geometry& g, InputState* input) {
  PointerAction action = PointerAction::Move;
  int x = 0, y = 0;
  if (e.type == SDL_MOUSEMOTION) {
    if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // the finger speaks for itself
    x = e.motion.x;
    y = e.motion.y;
  } else {
    // Motion counts with no button held, but presses and releases only for the left button.
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
    action = e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up;
    x = e.button.x;
    y = e.button.y;
  }
  if (!input) return;
  // Window units, origin top-left -> drawable pixels, origin bottom-left.
  const float sx = float(g.drawableWidth) / float(std::max(g.windowWidth, 1));
  // With a 600-high window on 1200 drawable pixels the scale is 2, so y = 100 becomes 1200 - 200 =
  // 1000. The max avoids dividing by zero.
  const float sy = float(g.drawableHeight) / float(std::max(g.windowHeight, 1));
  input->QueuePointer(action, float(x) * sx, float(g.drawableHeight) - float(y) * sy);
}

void SdlInput::HandleFinger(const SDL_Event& e, const Geometry& g, InputState* input) {
  const SDL_TouchFingerEvent& f = e.tfinger;
  PointerAction action = PointerAction::Move;
  if (e.type == SDL_FINGERDOWN) {
    if (fingerDown_) return;  // only the first finger is the pointer
    fingerDown_ = true;
    primaryFinger_ = f.fingerId;
    action = PointerAction::Down;
  } else {
    // A second finger still down does not take over when the first lifts; the next finger to land
    // does. This state changes even without an input, so a lift is not missed.
    if (!fingerDown_ || f.fingerId != primaryFinger_) return;
    if (e.type == SDL_FINGERUP) {
      fingerDown_ = false;
      action = PointerAction::Up;
    }
  }
  // Normalised, origin top-left -> drawable pixels, origin bottom-left.
  if (input)
    input->QueuePointer(action, f.x * float(g.drawableWidth),
                        (1.0f - f.y) * float(g.drawableHeight));
}

}  // namespace engine
