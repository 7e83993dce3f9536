/*
 * Collects input events as they arrive and turns them into per-frame state. The Queue methods only
 * append; BeginFrame replays the queue in arrival order, and the static Input getters read the
 * result from the current world, so an event stays invisible to them until the next BeginFrame.
 */
#include "engine/core/input.h"

#include "engine/core/world.h"

namespace engine {

void InputState::Queue(Event event) {
  // Told first, because the move below gives the event away.
  if (observer_) observer_(event);
  queue_.push_back(std::move(event));
}

void InputState::QueuePointer(PointerAction action, float x, float y) {
  Queue({Event::Pointer, action, KeyAction::Down, x, y, {}});
}

void InputState::QueueKey(std::string_view key, KeyAction action) {
  Queue({Event::Key, PointerAction::Move, action, 0, 0, std::string(key)});
}

void InputState::QueueText(std::string_view text) {
  Queue({Event::Text, PointerAction::Move, KeyAction::Down, 0, 0, std::string(text)});
}

void InputState::BeginFrame() {
  // Edges last one frame, while held_ and keys_ carry over. A press and release queued together
  // leave both edges true and held_ false.
  down_ = up_ = false;
  keysDown_.clear();
  keysUp_.clear();
  text_.clear();
  textInput_ = {};
  for (const Event& e : queue_) {
    switch (e.kind) {
      case Event::Pointer:
        position_ = Vector3(e.x, e.y, 0);
        if (e.pointer == PointerAction::Down && !held_) {
          held_ = true;
          down_ = true;
        } else if (e.pointer == PointerAction::Up && held_) {
          held_ = false;
          up_ = true;
        }
        break;
      case Event::Key:
        if (e.keyAction == KeyAction::Down) {
          // A repeated Down inserts nothing, so a key that auto-repeats reports one keyDown; an Up
          // for a key not held is ignored too.
          if (keys_.insert(e.value).second) keysDown_.insert(e.value);
        } else if (keys_.erase(e.value)) {
          keysUp_.insert(e.value);
        }
        break;
      case Event::Text:
        text_ += e.value;
        break;
    }
  }
  queue_.clear();
}

bool Input::GetMouseButton(int button) {
  // The pointer stands for button 0; other buttons read as false.
  return button == 0 && World::Current().input().pointerHeld();
}
bool Input::GetMouseButtonDown(int button) {
  return button == 0 && World::Current().input().pointerDown();
}
bool Input::GetMouseButtonUp(int button) {
  return button == 0 && World::Current().input().pointerUp();
}
Vector3 Input::mousePosition() { return World::Current().input().pointerPosition(); }
bool Input::GetKey(std::string_view key) { return World::Current().input().key(key); }
bool Input::GetKeyDown(std::string_view key) { return World::Current().input().keyDown(key); }
bool Input::GetKeyUp(std::string_view key) { return World::Current().input().keyUp(key); }
bool Input::anyKeyDown() { return World::Current().input().anyKeyDown(); }
const std::string& Input::inputString() { return World::Current().input().text(); }

}  // namespace engine
