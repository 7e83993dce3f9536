#pragma once
// InputField: single-line text entry. A click focuses it (it becomes the selected object);
// while focused it appends the frame's typed text (Input::inputString()), Backspace removes the
// last character, Return (or Enter on the keypad) submits and ends editing, Escape restores the
// text it had when focused and ends editing. Clicking elsewhere also ends editing. A blinking
// caret is drawn after the text while focused. The text label shows the text; the placeholder
// shows while the text is empty. Each frame it is focused it asks the platform for text entry
// (the world input's TextInputRequest, with its text), and each frame it is pressed it says its
// release will focus it; a '\b' in the typed text deletes the character before it.

#include <string>

#include "engine/core/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;        // 0: no limit; counts characters, not bytes
  float caretBlinkRate = 0.85f;  // blinks per second
  int caretWidth = 1;
  Color caretColor{0.196f, 0.196f, 0.196f, 1};
  bool readOnly = false;

  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;  // every end of editing, submitted or not
  UIEvent<const std::string&> onSubmit;   // Return pressed

  const std::string& text() const { return text_; }
  // Sets the text (cut to the limit); listeners hear it when it changed.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  // True while the caret is drawn (focused and in the visible half of a blink).
  bool caretVisible() const;

  void Start() override;
  void LateUpdate() override;
  void OnPointerClick(const PointerEventData& e) override;
  void OnUpdateSelected() override;
  void OnDeselect() override;
  void OnDisable() override;

 private:
  friend class InputCaret;
  bool Accepts(uint32_t cp, const std::string& current) const;
  void Refresh();
  void EndEdit();
  std::string text_;
  std::string original_;
  bool focused_ = false;
  float focusTime_ = 0;
  Ref<Graphic> caret_;
};

}  // namespace engine
