#pragma once
// TextInputRequest: what the game asks of the platform's text entry in the frame just run. The
// game states it anew every frame (InputState::BeginFrame clears it), so a field that goes away
// takes its request with it. A desktop takes text only while it is wanted; a browser on a phone
// also opens its on-screen keyboard then, and needs to know before a tap ends whether that tap
// will focus a field (a phone opens the keyboard only inside the handler of the tap itself).

#include <string>

namespace engine {

struct TextInputRequest {
  bool wanted = false;     // a text field is focused and takes typed text
  bool onRelease = false;  // the pointer is pressed on a text field: its release focuses the field
  std::string text;        // that field's text (a phone's keyboard edits a copy of it)

  bool operator==(const TextInputRequest&) const = default;
};

}  // namespace engine
