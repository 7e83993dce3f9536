#pragma once
// WebInput: the page's mouse, touch and keyboard events as the world's input. The primary
// pointer is the left mouse button or the first finger down (the others are ignored until it
// lifts); positions arrive in CSS pixels from the canvas's top-left and are queued in drawable
// pixels from its bottom-left, as on the desktop. Keys get the desktop's names ("Escape",
// "Return", "Backspace", letters in upper case); printable keys also arrive as typed text. While
// the page's hidden text input has the focus (WebTextEntry), the keys that edit text are its own:
// they reach the game as its edits, not as keys.

#include <functional>
#include <string>

#include "engine/platform/web/web_text_entry.h"

namespace engine {

class InputState;

class WebInput {
 public:
  struct Geometry {
    float scaleX = 1, scaleY = 1;  // drawable pixels per CSS pixel
    int drawableHeight = 0;
  };
  // `target` gives the input to feed (null while no world is attached); `geometry` the canvas.
  WebInput(std::function<InputState*()> target, std::function<Geometry()> geometry);
  ~WebInput();
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;

  // The desktop's name of a browser key (its KeyboardEvent.key): "Escape", "Return", "A", "F11";
  // empty for keys the game has no name for.
  static std::string KeyName(const std::string& domKey, const std::string& domCode);

  WebTextEntry& textEntry() { return textEntry_; }

 private:
  friend struct WebInputCallbacks;
  void Pointer(int action, float cssX, float cssY);

  std::function<InputState*()> target_;
  std::function<Geometry()> geometry_;
  WebTextEntry textEntry_;
  long primaryTouch_ = -1;  // identifier of the finger that is the pointer, -1 when none
  bool mouseHeld_ = false;
};

}  // namespace engine
