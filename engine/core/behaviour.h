#pragma once
// Behaviour: a component with callbacks from the frame loop.
//
// At creation Awake and OnEnable run (when the object is active); Start runs once before the
// first Update; FixedUpdate every physics step; Update every frame; LateUpdate after animation;
// OnGUI in the overlay pass. Inactive objects and disabled behaviours get no frame callbacks.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/frame_callbacks.h"
#include "engine/core/routine.h"

namespace engine {

class Collider;

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  // Whether the object is active in the hierarchy, given its world's activity version
  // (World::activityVersion): the answer is remembered here for that version, so that a pass
  // over many behaviours reads each behaviour alone while nothing's activity changes.
  bool objectActiveAt(std::uint64_t activityVersion) const {
    return activityAt_ == activityVersion ? activeThen_ : WorkOutObjectActive(activityVersion);
  }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}

  // Starts a timed routine owned by this behaviour; it runs at once up to its first wait.
  // Starting one on an inactive object logs an error and returns an empty handle.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

 private:
  friend class World;
  friend class SceneObject;
  bool WorkOutObjectActive(std::uint64_t activityVersion) const;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  // The frame passes this behaviour's class takes part in (all when not known).
  FramePassMask passes_ = kAllFramePasses;
  mutable bool activeThen_ = false;       // objectActiveAt's answer for activityAt_
  mutable std::uint64_t activityAt_ = 0;  // 0: none yet (world versions start at 1)
  // Where the world lists it: in all behaviours and in each of its passes.
  std::uint32_t worldSlot_ = 0;
  std::uint32_t passSlots_[kFramePassCount] = {};
};

}  // namespace engine
