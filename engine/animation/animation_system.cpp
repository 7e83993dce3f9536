#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

void AnimationSystem::Add(Animator* animator) {
  // Adding an animator that already holds its slot changes nothing.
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
  const std::uint64_t activity = world.activityVersion();
  // Animators created by a hook during this pass start next frame.
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i) {
    // Each animator lies apart from the last one: it is asked for some slots ahead (its first
    // two lines, where the pass reads). Its object is read only when some activity changed.
    constexpr size_t kAnimatorAhead = 16;
    if (i + kAnimatorAhead < count)
      if (const Animator* ahead = animators_[i + kAnimatorAhead]) {
        __builtin_prefetch(ahead);
        __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 64);
      }
    Animator* animator = animators_[i];
    if (!animator || !animator->enabled() || !animator->objectActiveAt(activity)) continue;
    animator->Advance(animator->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : dt);
  }
  Compact();
}

void AnimationSystem::Compact() {
  if (live_ == animators_.size()) return;
  size_t out = 0;
  for (Animator* animator : animators_) {
    if (!animator) continue;
    // The slot follows the move: [A, null, B] becomes [A, B], and B's slot goes from 2 to 1.
    animator->systemSlot_ = out;
    animators_[out++] = animator;
  }
  animators_.resize(out);
}

}  // namespace engine
