/*
 * Turns primary-pointer clicks on interactable controls into a button's event or a toggle's
 * flipped state, which the toggle mirrors by enabling its graphic.
 */
#include "engine/ui/button.h"

#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData& e) {
  if (e.button != 0 || !IsInteractable()) return;
  onClick.Invoke();
}

void Toggle::Start() { ShowGraphic(); }

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
  // Setting the current value again notifies no one, so a listener that writes the same value back
  // cannot loop.
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEventData& e) {
  if (e.button != 0 || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

}  // namespace engine
