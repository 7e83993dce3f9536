/*
 * Reaches a man's model through child 0 and drives its animator, doing nothing when the child or
 * the animator is missing. The setters and PlayModelState go through ModelAnimator, which relies
 * on ChildOrNull for the range check.
 */
#include "game/crowd/player_parts.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"

namespace crowdpull {

Transform* ChildOrNull(const Transform* parent, int index) {
  if (!parent || index < 0 || index >= parent->childCount()) return nullptr;
  return parent->children()[size_t(index)];
}

Animator* ModelAnimator(const Transform* man) {
  Transform* model = ChildOrNull(man, 0);
  return model ? model->gameObject()->GetComponent<Animator>() : nullptr;
}

void SetModelBool(const Transform* man, std::string_view name, bool value) {
  if (Animator* animator = ModelAnimator(man)) animator->SetBool(name, value);
}

void SetModelBool(const Transform* man, const AnimatorParam& parameter, bool value) {
  if (Animator* animator = ModelAnimator(man)) animator->SetBool(parameter, value);
}

// Start time 0 restarts a state that is already playing, so repeated pulls jerk again.
void PlayModelState(const Transform* man, std::string_view state) {
  if (Animator* animator = ModelAnimator(man)) animator->Play(state, -1, 0);
}

void SetLabel(const Ref<Text>& label, std::string_view text) {
  if (Text* t = label.get()) t->SetText(text);
}

}  // namespace crowdpull
