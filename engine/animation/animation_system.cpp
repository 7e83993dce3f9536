#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

void AnimationSystem::Add(Animator* animator) {
  if (animator->system_ == this && animator->systemSlot_ < animators_.size() &&
      animators_[animator->systemSlot_] == animator)
    return;
  animator->system_ = this;
  animator->systemSlot_ = animators_.size();
  animators_.push_back(animator);
  ++live_;
}

void AnimationSystem::Remove(Animator* animator) {
  if (animator->system_ != this) return;
  const size_t slot = animator->systemSlot_;
  if (slot < animators_.size() && animators_[slot] == animator) {
    animators_[slot] = nullptr;
    --live_;
  }
  animator->system_ = nullptr;  // the slot is compacted after the next pass
}

void AnimationSystem::OnComponentDestroyed(Component& component) {
  if (auto* animator = ComponentCast<Animator>(&component)) Remove(animator);
}

void AnimationSystem::Animate(World& world, float dt) {
  const float unscaled = world.time().unscaledDeltaTime;
  // Animators created by a hook during this pass start next frame.
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i) {
    // Each animator and its object lie apart from the last ones: both are asked for some slots
    // ahead, the object once its animator has had time to arrive.
    constexpr size_t kAnimatorAhead = 16, kObjectAhead = 8;
    if (i + kAnimatorAhead < count)
      if (const Animator* ahead = animators_[i + kAnimatorAhead]) __builtin_prefetch(ahead);
    if (i + kObjectAhead < count)
      if (const Animator* ahead = animators_[i + kObjectAhead])
        __builtin_prefetch(ahead->gameObject());
    Animator* animator = animators_[i];
    if (!animator || !animator->enabled() || !animator->gameObject()->activeInHierarchy()) continue;
    animator->Advance(animator->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : dt);
  }
  Compact();
}

void AnimationSystem::Compact() {
  if (live_ == animators_.size()) return;
  size_t out = 0;
  for (Animator* animator : animators_) {
    if (!animator) continue;
    animator->systemSlot_ = out;
    animators_[out++] = animator;
  }
  animators_.resize(out);
}

}  // namespace engine
