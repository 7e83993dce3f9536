// World: the frame loop.

#include <algorithm>
#include <utility>

#include "engine/core/world.h"

namespace engine {

bool World::CanDestroyAtOnce() const {
  // Between frames a destroy happens at once, but never under a running callback or build: the
  // caller may still be using the object (an Awake destroying its own object, say).
  return !inFrame_ && callbackDepth_ == 0 && constructionDepth_ == 0 && destroyDepth_ == 0;
}
void World::ForEachBehaviour(FramePass pass, const char* callback, void (Behaviour::*method)()) {
  const std::vector<Behaviour*>& list = passes_[pass];
  const size_t count = list.size();  // behaviours added meanwhile start next frame
  for (size_t i = 0; i < count; ++i) {
    // Each behaviour lies apart from the last one (a man's parts between them): it is asked for
    // some slots ahead. Its object is read only when some activity changed.
    constexpr size_t kBehaviourAhead = 16;
    if (i + kBehaviourAhead < count)
      if (const Behaviour* ahead = list[i + kBehaviourAhead]) __builtin_prefetch(ahead);
    Behaviour* b = list[i];
    if (!b || !b->started_ || !b->enabled_ || !b->objectActiveAt(activityVersion_)) continue;
    Guard(b, callback, [&] { (b->*method)(); });
  }
}

void World::RunStarts() {
  // Behaviours enabled while Start runs start in the same pass.
  while (!pendingStart_.empty()) {
    std::vector<Ref<Behaviour>> pending(pendingStart_.begin(), pendingStart_.end());
    pendingStart_.clear();
    for (auto& ref : pending) {
      Behaviour* b = ref.get();
      // A behaviour disabled and enabled again before its Start is queued twice; started_ drops
      // the second entry.
      if (!b || b->started_) continue;
      if (!b->isActiveAndEnabled()) continue;  // queued again when enabled
      b->started_ = true;
      Guard(b, "Start", [&] { b->Start(); });
    }
  }
}

void World::AdvanceTime(float frameSeconds) {
  const float dt = std::clamp(frameSeconds, 0.0f, time_.maximumDeltaTime);
  time_.unscaledDeltaTime = dt;
  float tool = time_.toolScale;
  if (time_.held) {
    if (time_.stepFrames > 0)
      --time_.stepFrames;
    else
      tool = 0;
  }
  time_.deltaTime = dt * time_.timeScale * tool;
  time_.time += time_.deltaTime;
  time_.unscaledTime += dt;
  time_.realtime += frameSeconds;
}

void World::RunFixedSteps() {
  time_.fixedAccumulator += time_.deltaTime;
  const double step = time_.fixedDeltaTime;
  // With a step of 0.02, an accumulator of 0.05 runs two steps and keeps 0.01 for later frames.
  // The 1e-9 lets a sum that rounding left just short of a step still count.
  while (time_.fixedAccumulator + 1e-9 >= step) {
    time_.fixedAccumulator -= step;
    const float frameDelta = time_.deltaTime;
    time_.inFixedStep = true;
    // FixedUpdate sees the fixed step as deltaTime; the frame's own value is put back after each
    // step for Update and Animate.
    time_.deltaTime = time_.fixedDeltaTime;
    ForEachBehaviour(kFixedUpdatePass, "FixedUpdate", &Behaviour::FixedUpdate);
    ForEachSystem([&](EngineSystem& system) { system.FixedStep(*this, time_.fixedDeltaTime); });
    time_.fixedTime += step;
    time_.deltaTime = frameDelta;
    time_.inFixedStep = false;
  }
}

void World::FinishFrame() {
  ProcessDestroyQueue();
  if (!pendingScene_.empty()) {
    // Emptied before loading, so a LoadScene call made while the new scene is built waits for the
    // next frame's end.
    std::string name = std::exchange(pendingScene_, {});
    RunLoadScene(name);
  }
  CompactObjects();
  ForEachSystem([&](EngineSystem& system) { system.EndFrame(*this); });
}

void World::Step(float frameSeconds) {
  World* const outer = current_;
  current_ = this;
  inFrame_ = true;

  input_.BeginFrame();
  AdvanceTime(frameSeconds);
  RunStarts();
  RunFixedSteps();

  ForEachSystem([&](EngineSystem& system) { system.PreUpdate(*this); });
  ForEachBehaviour(kUpdatePass, "Update", &Behaviour::Update);
  routines_.ResumeReady(*this);
  ForEachSystem([&](EngineSystem& system) { system.Animate(*this, time_.deltaTime); });
  ForEachBehaviour(kLateUpdatePass, "LateUpdate", &Behaviour::LateUpdate);
  routines_.ResumeFrameEnd(*this);

  ForEachSystem([&](EngineSystem& system) { system.Render(*this); });
  ForEachBehaviour(kOnGUIPass, "OnGUI", &Behaviour::OnGUI);
  ForEachSystem([&](EngineSystem& system) { system.PostGui(*this); });

  FinishFrame();

  ++time_.frameCount;
  inFrame_ = false;
  current_ = outer;
}

}  // namespace engine
