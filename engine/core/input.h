#pragma once
// Input: the primary pointer (first mouse button or first touch), keys and typed text, as seen
// during the current frame. A platform backend or a script queues events; the frame loop applies
// them at the start of each frame.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/text_input.h"
#include "engine/math/vector3.h"

namespace engine {

enum class PointerAction { Down, Move, Up };
enum class KeyAction { Down, Up };

// One queued input event: a pointer action at a screen position, a key going down or up, or
// typed text. In typed text a backspace character ('\b') deletes the character before it, so
// that deletions and insertions made by one edit keep their order within a frame.
struct InputEvent {
  enum Kind { Pointer, Key, Text } kind = Pointer;
  PointerAction pointer = PointerAction::Move;
  KeyAction keyAction = KeyAction::Down;
  float x = 0, y = 0;
  std::string value;  // the key name or the text
};

class InputState {
 public:
  // Sees every event as it is queued, whoever queues it (a session recorder listens here).
  using Observer = std::function<void(const InputEvent&)>;
  void SetObserver(Observer observer) { observer_ = std::move(observer); }

  void QueuePointer(PointerAction action, float x, float y);
  void QueueKey(std::string_view key, KeyAction action);
  void QueueText(std::string_view text);

  // Applies the queued events: called by the frame loop before anything else in a frame.
  void BeginFrame();

  bool pointerHeld() const { return held_; }
  bool pointerDown() const { return down_; }
  bool pointerUp() const { return up_; }
  const Vector3& pointerPosition() const { return position_; }
  bool key(std::string_view name) const { return keys_.contains(std::string(name)); }
  bool keyDown(std::string_view name) const { return keysDown_.contains(std::string(name)); }
  bool keyUp(std::string_view name) const { return keysUp_.contains(std::string(name)); }
  const std::string& text() const { return text_; }
  bool anyKeyDown() const { return !keysDown_.empty() || down_; }

  // What the game asks of the platform's text entry this frame (cleared as each frame begins).
  TextInputRequest& textInput() { return textInput_; }
  const TextInputRequest& textInput() const { return textInput_; }

 private:
  using Event = InputEvent;
  void Queue(Event event);

  std::vector<Event> queue_;
  Observer observer_;
  bool held_ = false, down_ = false, up_ = false;
  Vector3 position_;
  std::unordered_set<std::string> keys_, keysDown_, keysUp_;
  std::string text_;
  TextInputRequest textInput_;
};

// Static access to the current world's input, in screen pixels with the origin bottom-left.
class Input {
 public:
  static bool GetMouseButton(int button = 0);
  static bool GetMouseButtonDown(int button = 0);
  static bool GetMouseButtonUp(int button = 0);
  static Vector3 mousePosition();
  // Key names as SDL spells them ("Escape", "Space", "A", "Left").
  static bool GetKey(std::string_view key);
  static bool GetKeyDown(std::string_view key);
  static bool GetKeyUp(std::string_view key);
  static bool anyKeyDown();
  static const std::string& inputString();
};

}  // namespace engine
