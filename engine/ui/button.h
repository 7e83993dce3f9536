#pragma once
// Button: invokes onClick when clicked (pressed and released over it) while interactable.

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;
  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine
