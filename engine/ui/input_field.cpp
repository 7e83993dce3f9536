/*
 * Edits text through the keyboard and shows it in a Text label with a blinking caret. Focus starts
 * in ActivateInputField, which saves the text for Escape, and ends in EndEdit. In between,
 * OnUpdateSelected applies the typing and goes through SetText, which stores the text, refreshes
 * the label and placeholder and raises onValueChanged. The caret is a child graphic that reads the
 * focus state and the label's last layout.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/core/input.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

// The caret: a thin graphic on a child of the text label, drawn after the text while the field
// is focused.
class InputCaret : public Graphic {
 public:
  Ref<InputField> field;

 protected:
  // InputCaret leaves MeshVersion at 0, so Mesh() rebuilds it on each call and blinking needs no
  // change signal.
  void PopulateMesh(UIMesh& mesh, const Rect&, float pixelScale) override {
    InputField* f = field.get();
    if (!f || !f->caretVisible()) return;
    Text* label = f->textComponent.get();
    if (!label) return;
    // The label lays out in its own rect; the caret object sits on the label's pivot.
    const TextLayout& layout = label->lastLayout();
    float height = layout.caretHeight;
    if (height <= 0) height = float(label->fontSize);
    // caretWidth is in screen pixels: 1 at a pixelScale of 2 is 0.5 canvas units. The lower bound
    // keeps a zero scale from dividing.
    const float w = float(f->caretWidth) / std::max(pixelScale, 1e-3f);
    // The layout is in the label's space; this object may sit off the label's pivot.
    const Vector2 bottom = layout.caretBottom - ToVector2(transform()->localPosition());
    mesh.AddQuad(nullptr, bottom, bottom + Vector2(w, height), {0, 0}, {1, 1}, f->caretColor);
  }
};

namespace {

// Removes the last character (all the bytes of its code point).
void DeleteLast(std::string& text) {
  // Works on code points because a character may take several bytes: cutting one byte off "é"
  // would leave broken UTF-8.
  auto cps = DecodeUtf8(text);
  if (cps.empty()) return;
  cps.pop_back();
  text.clear();
  for (uint32_t cp : cps) AppendUtf8(text, cp);
}

}  // namespace

void InputField::Start() {
  if (Text* label = textComponent.get(); label && !caret_) {
    SceneObject* obj = gameObject()->world().CreateObject("Caret", label->transform());
    auto* rt = obj->AddComponent<RectTransform>();
    rt->Stretch();
    auto* caret = obj->AddComponent<InputCaret>([this](InputCaret& c) {
      c.field = this;
      c.raycastTarget = false;
    });
    caret_ = caret;
  }
  Refresh();
}

bool InputField::caretVisible() const {
  if (!focused_ || readOnly) return false;
  if (caretBlinkRate <= 0) return true;
  const float period = 1.0f / caretBlinkRate;
  // A rate of 2 gives a period of 0.5 s: the caret shows for the first 0.25 s after focusTime_,
  // then hides for as long.
  const float t = std::fmod(Time::unscaledTime() - focusTime_, period);
  return t < period * 0.5f;
}

// `current` is the text before the new character, which typing appends at the end. For numbers '-'
// passes only while it is empty, so "-5" can be typed and "5-" cannot.
bool InputField::Accepts(uint32_t cp, const std::string& current) const {
  if (cp < 32 || cp == 127) return false;
  switch (contentType) {
    case ContentType::IntegerNumber:
      return (cp >= '0' && cp <= '9') || (cp == '-' && current.empty());
    case ContentType::DecimalNumber:
      return (cp >= '0' && cp <= '9') || (cp == '-' && current.empty()) ||
             (cp == '.' && current.find('.') == std::string::npos);
    case ContentType::Alphanumeric:
      return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    case ContentType::Standard:
    default:
      return true;
  }
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  std::string cut;
  size_t count = 0;
  for (uint32_t cp : DecodeUtf8(text)) {
    // Counts code points, not bytes. Accepts is not asked here, so text set from code may hold
    // characters that typing would refuse.
    if (characterLimit > 0 && count >= size_t(characterLimit)) break;
    AppendUtf8(cut, cp);
    ++count;
  }
  text_ = std::move(cut);
  Refresh();
}

void InputField::SetText(std::string_view text) {
  const std::string old = text_;
  SetTextWithoutNotify(text);
  if (text_ != old) onValueChanged.Invoke(text_);
}

void InputField::Refresh() {
  if (Text* label = textComponent.get()) label->SetText(text_);
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  if (!focused_) {
    focused_ = true;
    // Saved on gaining focus only, so a second click during editing keeps the text that Escape
    // restores.
    original_ = text_;
    focusTime_ = Time::unscaledTime();
  }
  if (EventSystem* es = EventSystem::current();
      es && es->currentSelectedGameObject() != gameObject())
    es->SetSelectedGameObject(gameObject());
}

void InputField::EndEdit() {
  if (!focused_) return;
  // Cleared before the event, so onEndEdit fires once even if a handler or a later OnDeselect
  // comes back here.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::DeactivateInputField() {
  EndEdit();
  if (EventSystem* es = EventSystem::current();
      es && es->currentSelectedGameObject() == gameObject())
    es->SetSelectedGameObject(nullptr);
}

void InputField::OnPointerClick(const PointerEventData& e) {
  if (e.button != 0) return;
  ActivateInputField();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  EndEdit();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (focused_) DeactivateInputField();
}

void InputField::OnUpdateSelected() {
  if (!focused_ || readOnly) return;
  if (Input::GetKeyDown("Escape")) {
    SetText(original_);
    DeactivateInputField();
    return;
  }
  // Edits a copy, so several characters taken in one call raise one onValueChanged.
  std::string next = text_;
  if (Input::GetKeyDown("Backspace")) DeleteLast(next);
  // The typed text in order; a '\b' in it deletes the character before it.
  for (uint32_t cp : DecodeUtf8(Input::inputString())) {
    if (cp == '\b') {
      DeleteLast(next);
      continue;
    }
    // Skips rather than stops, so a later '\b' still counts: at limit 3, "abc" with 'd', '\b', 'e'
    // typed becomes "abe".
    if (characterLimit > 0 && DecodeUtf8(next).size() >= size_t(characterLimit)) continue;
    if (Accepts(cp, next)) AppendUtf8(next, cp);
  }
  if (next != text_) {
    SetText(next);
    focusTime_ = Time::unscaledTime();  // keep the caret shown while typing
  }
  // Tested after the typing is applied, so onSubmit gets the characters that came with the Return.
  if (Input::GetKeyDown("Return") || Input::GetKeyDown("Keypad Enter")) {
    onSubmit.Invoke(text_);
    DeactivateInputField();
    return;
  }
  TextInputRequest& request = gameObject()->world().input().textInput();
  request.wanted = true;
  request.text = text_;
}

void InputField::LateUpdate() {
  // Puts the placeholder right again if other code switched it.
  if (Graphic* p = placeholder.get(); p && p->enabled() != text_.empty())
    p->SetEnabled(text_.empty());
  // Pressed and still under the pointer: the release clicks, and the click focuses.
  if (isPointerDown() && isPointerInside() && IsInteractable() && !readOnly) {
    TextInputRequest& request = gameObject()->world().input().textInput();
    request.onRelease = true;
    if (!request.wanted) request.text = text_;
  }
}

}  // namespace engine
