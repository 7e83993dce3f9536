#pragma once
// Slider: a value between minValue and maxValue set by pressing or dragging along its area.
// The fill rectangle stretches from the start to the value; the handle sits at the value. The
// area the pointer maps onto is the handle's parent (else the fill's parent, else the slider).

#include "engine/core/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  UIEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped (and rounded with wholeNumbers); listeners hear it when it changed.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void Start() override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  float Clamp(float v) const;
  void UpdateVisuals();
  void SetFromPointer(Vector2 screenPoint);
  float value_ = 0;
};

}  // namespace engine
