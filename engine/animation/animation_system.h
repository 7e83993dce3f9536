#pragma once
// AnimationSystem: advances every animator once per frame in the world's animator phase, in the
// order the animators were created. Animators register themselves when they wake up (the system
// is added to the world on first use), so an animator on an object that was never active does
// not take part, and one on an inactive object or disabled is skipped.

#include <cstddef>
#include <vector>

#include "engine/core/system.h"

namespace engine {

class Animator;

class AnimationSystem final : public EngineSystem {
 public:
  void Animate(World& world, float dt) override;
  void OnComponentDestroyed(Component& component) override;

  void Add(Animator* animator);
  void Remove(Animator* animator);
  // Registered animators, including inactive ones.
  size_t count() const { return live_; }

 private:
  void Compact();

  std::vector<Animator*> animators_;  // registration order; removed ones are null until compacted
  size_t live_ = 0;
};

}  // namespace engine
