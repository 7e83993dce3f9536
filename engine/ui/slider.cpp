/*
 * Holds a clamped value and mirrors it into the anchors of the fill and handle rectangles. A press
 * or drag is mapped to a fraction of the pointer area and goes through SetNormalizedValue to
 * SetValue, which updates the visuals before it calls listeners.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Slider::Clamp(float v) const {
  // Ordering the bounds lets minValue be larger than maxValue.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = mathf::Clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

float Slider::normalizedValue() const {
  if (mathf::Approximately(minValue, maxValue)) return 0;
  return mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float t) { SetValue(mathf::Lerp(minValue, maxValue, t)); }

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  const float old = value_;
  SetValueWithoutNotify(v);
  // Compares the stored values, so pushing past an end is silent: in a range of 0 to 1,
  // SetValue(5) at value 1 notifies nobody.
  if (value_ != old) onValueChanged.Invoke(value_);
}

// Applies limits and rectangles assigned before Start, without notifying listeners.
void Slider::Start() { SetValueWithoutNotify(value_); }

void Slider::UpdateVisuals() {
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const int axis = vertical ? 1 : 0;
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    Vector2 min = fill->anchorMin(), max = fill->anchorMax();
    if (reversed) {
      // Reversed with t = 0.25, the fill spans 0.75 to 1 and the handle sits at 0.75. The anchors
      // of the other axis are kept.
      min[axis] = 1 - t;
      max[axis] = 1;
    } else {
      min[axis] = 0;
      max[axis] = t;
    }
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vector2 min = handle->anchorMin(), max = handle->anchorMax();
    // Equal anchors take no share of the parent's size, so the handle moves without stretching.
    min[axis] = max[axis] = reversed ? 1 - t : t;
    handle->SetAnchors(min, max);
  }
}

void Slider::SetFromPointer(Vector2 screenPoint) {
  RectTransform* area = nullptr;
  // The handle's anchors are fractions of its parent, so mapping the pointer onto that same
  // rectangle makes the handle follow it.
  if (RectTransform* h = handleRect.get()) area = h->parentRectTransform();
  if (!area)
    if (RectTransform* f = fillRect.get()) area = f->parentRectTransform();
  if (!area) area = gameObject()->GetComponent<RectTransform>();
  if (!area) return;
  Vector2 local;
  const Canvas* canvas = Canvas::Of(gameObject());
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
          *area, screenPoint, canvas ? canvas->eventCamera() : nullptr, local))
    return;
  const Rect r = area->rect();
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  float t = vertical ? mathf::InverseLerp(r.yMin(), r.yMax(), local.y)
                     : mathf::InverseLerp(r.xMin(), r.xMax(), local.x);
  // In an area from -100 to 100, a local x of 50 gives 0.75, or 0.25 when reversed.
  if (reversed) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  // The base records the press for every button, even when the tests below leave the value alone.
  Selectable::OnPointerDown(e);
  if (e.button != 0 || !IsInteractable()) return;
  SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
  if (e.button != 0 || !IsInteractable()) return;
  SetFromPointer(e.position);
}

}  // namespace engine
