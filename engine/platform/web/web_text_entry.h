#pragma once
// WebTextEntry: the game's text fields on a phone, through the page's hidden <input>
// (web/text_entry.js). After each frame the game's TextInputRequest focuses or blurs that input
// and gives it the focused field's text; what is edited in it comes back as typed text (a '\b'
// deletes a character) and as the Return key. A phone opens its keyboard only when the input is
// focused inside the handler of a tap, so WebInput calls OnRelease from the release handlers: if
// the last frame said the release focuses a field, the input is focused right there.

#include <functional>

#include "engine/core/text_input.h"

namespace engine {

class InputState;

class WebTextEntry {
 public:
  // `target` gives the input to feed (null while no world is attached).
  explicit WebTextEntry(std::function<InputState*()> target);
  ~WebTextEntry();
  WebTextEntry(const WebTextEntry&) = delete;
  WebTextEntry& operator=(const WebTextEntry&) = delete;

  // The request of the frame just run; the page hears of it when it changed.
  void Update(const TextInputRequest& request);
  // Inside the handler of a tap's or a click's release.
  void OnRelease();
  // True while the hidden input has the focus: the keys it edits are its own then.
  bool focused() const;
  // An edit made in the hidden input: text, in which a '\b' deletes and a '\n' is Return.
  void Typed(const char* text);

 private:
  std::function<InputState*()> target_;
  TextInputRequest last_;
  bool told_ = false;  // the page has heard of a request
};

}  // namespace engine
