#pragma once
// Scripted input for tests: pointer presses, moves and drags, key presses and typed text, each
// queued on the world's input and followed by the frame that sees it (as a --script line would
// be played). Positions are screen pixels, origin bottom-left.

#include <string_view>

#include "engine/core/world.h"
#include "engine/math/vector2.h"
#include "tests/support/test_world.h"

namespace engine::testing {

// One pointer event, then a frame.
inline void Pointer(World& w, PointerAction action, Vector2 p) {
  w.input().QueuePointer(action, p.x, p.y);
  StepFrames(w, 1);
}

// Down and up at one place, a frame each.
inline void Tap(World& w, Vector2 p) {
  Pointer(w, PointerAction::Down, p);
  Pointer(w, PointerAction::Up, p);
}

// How a press lasts: down and up in one frame (a quick tap, a script, a touch screen), or the up
// in the frame after the down. Every pointer-driven piece must act on both.
enum class PressSpan { OneFrame, TwoFrames };
inline const char* Describe(PressSpan span) {
  return span == PressSpan::OneFrame ? "down and up in one frame" : "up in the next frame";
}
constexpr PressSpan kPressSpans[] = {PressSpan::OneFrame, PressSpan::TwoFrames};

// Down at `down`, up at `up` with no move between, over `span`.
inline void Press(World& w, Vector2 down, Vector2 up, PressSpan span) {
  w.input().QueuePointer(PointerAction::Down, down.x, down.y);
  if (span == PressSpan::TwoFrames) StepFrames(w, 1);
  w.input().QueuePointer(PointerAction::Up, up.x, up.y);
  StepFrames(w, 1);
}

// Down at `from`, `steps` moves in even steps to `to` (a frame each), up at `to`.
inline void Drag(World& w, Vector2 from, Vector2 to, int steps = 10) {
  Pointer(w, PointerAction::Down, from);
  for (int i = 1; i <= steps; ++i)
    Pointer(w, PointerAction::Move, from + (to - from) * (float(i) / float(steps)));
  Pointer(w, PointerAction::Up, to);
}

// The key goes down, is held for `frames` frames, goes up, and one more frame sees the release.
inline void PressKey(World& w, std::string_view key, int frames = 1) {
  w.input().QueueKey(key, KeyAction::Down);
  StepFrames(w, frames);
  w.input().QueueKey(key, KeyAction::Up);
  StepFrames(w, 1);
}

// Typed text, then a frame.
inline void Type(World& w, std::string_view text) {
  w.input().QueueText(text);
  StepFrames(w, 1);
}

}  // namespace engine::testing
