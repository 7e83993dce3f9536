/*
 * Carries text between the game and the page's hidden input. Update and OnRelease push the field's
 * text out through the EM_JS helpers; the page answers through engine_text_typed, which finds the
 * live object in current and lets Typed queue the edits. OnRelease acts on the request the latest
 * Update stored.
 */
#include "engine/platform/web/web_text_entry.h"

#include <emscripten/emscripten.h>

#include <string_view>

#include "engine/core/input.h"

namespace engine {
namespace {

WebTextEntry* current = nullptr;  // the page has one window, so one text entry

// The page's side, web/text_entry.js.
EM_JS(void, PageUpdate, (int wanted, const char* text), {
  if (Module.textEntry) Module.textEntry.update(!!wanted, UTF8ToString(text));
});
EM_JS(void, PageFocusNow, (const char* text), {
  if (Module.textEntry) Module.textEntry.focusNow(UTF8ToString(text));
});
EM_JS(int, PageFocused, (), { return Module.textEntry && Module.textEntry.focused() ? 1 : 0; });

}  // namespace
}  // namespace engine

// Called by web/text_entry.js for each edit made in the hidden input.
extern "C" EMSCRIPTEN_KEEPALIVE void engine_text_typed(const char* text) {
  if (engine::current && text) engine::current->Typed(text);
}

namespace engine {

WebTextEntry::WebTextEntry(std::function<InputState*()> target) : target_(std::move(target)) {
  current = this;
}

WebTextEntry::~WebTextEntry() {
  // An older entry destroyed after a newer one was made must not unhook the newer.
  if (current == this) current = nullptr;
}

void WebTextEntry::Update(const TextInputRequest& request) {
  const bool changed =
      !told_ || request.wanted != last_.wanted || (request.wanted && request.text != last_.text);
  // Stored even when the page is not told, because OnRelease reads onRelease from it and that flag
  // is not part of the comparison.
  last_ = request;
  if (!changed) return;
  told_ = true;
  PageUpdate(request.wanted ? 1 : 0, request.text.c_str());
}

void WebTextEntry::OnRelease() {
  if (!last_.onRelease) return;
  PageFocusNow(last_.text.c_str());
}

bool WebTextEntry::focused() const { return PageFocused() != 0; }

void WebTextEntry::Typed(const char* text) {
  InputState* input = target_();
  if (!input) return;
  std::string_view rest(text);
  // "ab\n\nc" queues "ab", Return, Return, "c": a newline at position 0 queues no empty text, and
  // a tail without a newline goes out whole.
  while (!rest.empty()) {
    const size_t line = rest.find('\n');
    if (line != 0) input->QueueText(rest.substr(0, line));
    if (line == std::string_view::npos) break;
    input->QueueKey("Return", KeyAction::Down);
    input->QueueKey("Return", KeyAction::Up);
    rest.remove_prefix(line + 1);
  }
}

}  // namespace engine
