/*
 * Derives a control's state from its pointer and selection flags and fades the target graphic
 * toward that state's colour. The event handlers just record flags; Update reads them, so a change
 * becomes visible at the next Update.
 */
#include "engine/ui/selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  for (const Transform* t = transform(); t; t = t->parent()) {
    const auto* group = t->gameObject()->GetComponent<CanvasGroup>();
    // A disabled group is skipped entirely, including its ignoreParentGroups.
    if (!group || !group->enabled()) continue;
    if (!group->interactable) return false;
    // Tested after the group's own flag, so a group that ignores its parents can still block its
    // children.
    if (group->ignoreParentGroups) break;
  }
  return true;
}

Selectable::State Selectable::currentState() const {
  if (!IsInteractable()) return State::Disabled;
  // The order sets the priority. A press held outside the control falls through to Selected or
  // Normal.
  if (down_ && inside_) return State::Pressed;
  if (selected_) return State::Selected;
  if (inside_) return State::Highlighted;
  return State::Normal;
}

Color Selectable::TargetTint() const {
  Color c = colors.normalColor;
  switch (currentState()) {
    case State::Highlighted:
      c = colors.highlightedColor;
      break;
    case State::Pressed:
      c = colors.pressedColor;
      break;
    case State::Selected:
      c = colors.selectedColor;
      break;
    case State::Disabled:
      c = colors.disabledColor;
      break;
    case State::Normal:
      break;
  }
  return c * colors.colorMultiplier;
}

void Selectable::Update() {
  Graphic* g = targetGraphic.get();
  if (!g || transition != Transition::ColorTint) return;
  const Color target = TargetTint();
  // The first tint is applied at once instead of fading in, and a zero duration must not reach the
  // division below.
  if (!tintStarted_ || colors.fadeDuration <= 0) {
    g->tintColor = target;
    tintStarted_ = true;
    return;
  }
  const float t = mathf::Clamp01(Time::unscaledDeltaTime() / colors.fadeDuration);
  // Each step covers a share of what remains: at 0.02 s per frame and a duration of 0.1, t is 0.2.
  // The difference shrinks without reaching zero, hence the snap below.
  g->tintColor = Color::Lerp(g->tintColor, target, t);
  const Color d = g->tintColor - target;
  if (std::max({std::fabs(d.r), std::fabs(d.g), std::fabs(d.b), std::fabs(d.a)}) < 1e-3f)
    g->tintColor = target;
}

void Selectable::OnDisable() {
  // tintStarted_ is kept, so a control already tinted fades from the normal colour when enabled
  // again.
  inside_ = down_ = false;
  if (Graphic* g = targetGraphic.get(); g && transition == Transition::ColorTint)
    g->tintColor = colors.normalColor;
}

void Selectable::Select() {
  if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(const PointerEventData&) { down_ = true; }
void Selectable::OnPointerUp(const PointerEventData&) { down_ = false; }
void Selectable::OnPointerEnter(const PointerEventData&) { inside_ = true; }
void Selectable::OnPointerExit(const PointerEventData&) { inside_ = false; }
void Selectable::OnSelect() { selected_ = true; }
void Selectable::OnDeselect() { selected_ = false; }

}  // namespace engine
