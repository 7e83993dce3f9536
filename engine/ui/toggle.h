#pragma once
// Toggle: an on/off switch flipped by a click. `graphic` (the check mark) is shown while on.

#include "engine/core/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Graphic;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Sets the value; listeners hear it when it changed.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void Start() override;
  void OnPointerClick(const PointerEventData& e) override;

 private:
  void ShowGraphic();
  bool isOn_ = true;
};

}  // namespace engine
