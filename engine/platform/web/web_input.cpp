#include "engine/platform/web/web_input.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstring>

#include "engine/core/input.h"

namespace engine {

namespace {

constexpr const char* kCanvas = "#canvas";

// A DOM key value is either one character or a name such as "Enter". The two are told apart by
// comparing the string's length with the length its first byte announces.
bool IsPrintable(const char* key) {
  // One character (UTF-8: one to four bytes, the first not a continuation byte).
  const size_t n = std::strlen(key);
  if (n == 0 || n > 4) return false;
  const auto first = static_cast<unsigned char>(key[0]);
  // "é" is C3 A9: 0xC3 announces 2 bytes and the length is 2, so it passes. "Tab" starts with an
  // ASCII byte, which announces 1 against a length of 3, so it fails.
  const size_t expected = first < 0x80 ? 1 : first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : 2;
  return n == expected && first >= 0x20 && first != 0x7F;
}

}  // namespace

struct WebInputCallbacks {
  static EM_BOOL Mouse(int type, const EmscriptenMouseEvent* e, void* user) {
    auto& in = *static_cast<WebInput*>(user);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
      in.Pointer(int(PointerAction::Move), float(e->targetX), float(e->targetY));
      return EM_FALSE;
    }
    if (e->button != 0) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
      // The press is kept from the browser (no text selection, no drag), and so is the focus it
      // would give: the canvas takes it here, so keys reach the game inside a portal's frame.
      EM_ASM({
        if (Module.focusCanvas) Module.focusCanvas();
      });
      in.mouseHeld_ = true;
      in.Pointer(int(PointerAction::Down), float(e->targetX), float(e->targetY));
    } else if (in.mouseHeld_) {
      in.mouseHeld_ = false;
      in.textEntry_.OnRelease();
      in.Pointer(int(PointerAction::Up), float(e->targetX), float(e->targetY));
    }
    return EM_TRUE;
  }

  // The first finger down is the pointer until it lifts. Touches are consumed, so the browser
  // sends no mouse events made up from them (a tap would otherwise press twice).
  static EM_BOOL Touch(int type, const EmscriptenTouchEvent* e, void* user) {
    auto& in = *static_cast<WebInput*>(user);
    for (int i = 0; i < e->numTouches; ++i) {
      const EmscriptenTouchPoint& t = e->touches[i];
      // The list also holds fingers that are down but have no part in this event.
      if (!t.isChanged) continue;
      const float x = float(t.targetX), y = float(t.targetY);
      switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
          // With finger 5 held, finger 6 landing does nothing. When 5 lifts, 6 does not take over:
          // the next touchstart picks the new pointer.
          if (in.primaryTouch_ >= 0) break;
          in.primaryTouch_ = t.identifier;
          in.Pointer(int(PointerAction::Down), x, y);
          break;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
          if (t.identifier == in.primaryTouch_) in.Pointer(int(PointerAction::Move), x, y);
          break;
        default:  // end or cancel
          if (t.identifier != in.primaryTouch_) break;
          in.primaryTouch_ = -1;
          // Still inside the tap's own handler, where a phone lets a field open its keyboard.
          if (type == EMSCRIPTEN_EVENT_TOUCHEND) in.textEntry_.OnRelease();
          // A cancelled touch queues its Up too, or the press would stay held in the game; only a
          // real lift may focus a text field.
          in.Pointer(int(PointerAction::Up), x, y);
          break;
      }
    }
    return EM_TRUE;
  }

  static EM_BOOL Key(int type, const EmscriptenKeyboardEvent* e, void* user) {
    auto& in = *static_cast<WebInput*>(user);
    InputState* input = in.target_();
    const std::string name = WebInput::KeyName(e->key, e->code);
    // With no world attached, or for a key without a name (Shift, for one), the event is left to
    // the page.
    if (!input || name.empty()) return EM_FALSE;
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    const bool command = e->ctrlKey || e->metaKey || e->altKey;
    // Shift is not among the command keys, since it only changes which character is typed.
    const bool edits = (!command && IsPrintable(e->key)) || name == "Backspace" || name == "Delete";
    // Only the press is withheld. The release is still queued, so a key held while the focus moved
    // to the input does not stay down; the game can therefore see an Up without a Down.
    if (down && edits && in.textEntry_.focused()) return EM_FALSE;  // the hidden input's
    // Auto-repeat adds text but no key events: holding "a" gives one Down, many "a" texts and one
    // Up.
    if (!e->repeat) input->QueueKey(name, down ? KeyAction::Down : KeyAction::Up);
    if (down && !command && IsPrintable(e->key)) input->QueueText(e->key);
    // Leave the browser its own keys (reload, devtools, shortcuts); keep the rest from
    // scrolling the page or going back.
    return command || (name.size() > 1 && name[0] == 'F' && name[1] >= '1' && name[1] <= '9')
               ? EM_FALSE
               : EM_TRUE;
  }
};

// Members initialise in declaration order, so target_ copies the function before textEntry_,
// declared last of the three, moves it away.
WebInput::WebInput(std::function<InputState*()> target, std::function<Geometry()> geometry)
    : target_(target), geometry_(std::move(geometry)), textEntry_(std::move(target)) {
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, WebInputCallbacks::Mouse);
  // Moves and releases outside the canvas still belong to a press that began on it.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE,
                                  WebInputCallbacks::Mouse);
  emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, WebInputCallbacks::Mouse);
  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, WebInputCallbacks::Touch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, WebInputCallbacks::Touch);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, WebInputCallbacks::Touch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, WebInputCallbacks::Touch);
  // Keys are heard on the window because a canvas gets key events only while it has the focus.
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE,
                                  WebInputCallbacks::Key);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE,
                                WebInputCallbacks::Key);
}

// A null callback removes the handler for that target and event type. Any left in place would be
// called with a dangling pointer.
WebInput::~WebInput() {
  for (const char* target : {kCanvas, EMSCRIPTEN_EVENT_TARGET_DOCUMENT}) {
    emscripten_set_mousedown_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseup_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousemove_callback(target, nullptr, EM_TRUE, nullptr);
  }
  emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
}

// With a scale of 2 and a drawable height of 1920, CSS (100, 50) becomes (200, 1820). The action
// travels as an int so that the header need not include input.h.
void WebInput::Pointer(int action, float cssX, float cssY) {
  InputState* input = target_();
  if (!input) return;
  const Geometry g = geometry_();
  input->QueuePointer(PointerAction(action), cssX * g.scaleX,
                      float(g.drawableHeight) - cssY * g.scaleY);
}

std::string WebInput::KeyName(const std::string& key, const std::string& code) {
  if (key == "Enter") return code == "NumpadEnter" ? "Keypad Enter" : "Return";
  if (key == "Escape" || key == "Backspace" || key == "Tab" || key == "Delete" || key == "Home" ||
      key == "End")
    return key;
  if (key == " ") return "Space";
  if (key.rfind("Arrow", 0) == 0) return key.substr(5);  // ArrowLeft -> Left
  // A lone "F" is the letter and falls through to the single-character case.
  if (key.size() >= 2 && key[0] == 'F' && key[1] >= '1' && key[1] <= '9') return key;
  if (key.size() == 1) {
    const char c = key[0];
    if (c >= 'a' && c <= 'z') return std::string(1, char(c - 'a' + 'A'));
    // Digits and ASCII punctuation are their own names.
    if (c > ' ' && c < 0x7F) return key;
  }
  // Letters typed with another layout or shift still name their key by its place.
  if (code.size() == 4 && code.rfind("Key", 0) == 0) return code.substr(3);
  // Reached by characters outside ASCII: "é" on the key with code "Digit2" is named "2", as "ф" on
  // "KeyA" is named "A" above.
  if (code.size() == 6 && code.rfind("Digit", 0) == 0) return code.substr(5);
  return {};
}

}  // namespace engine
