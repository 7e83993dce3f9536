/*
 * Keeps a behaviour's enabled flag and passes state changes and routine requests on to its world.
 * The world is reached through gameObject(), so apart from SetEnabled these methods expect a
 * behaviour already attached to an object.
 */
#include "engine/core/behaviour.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Not yet attached (an AddComponent init): the flag is all there is to set.
  if (!gameObject()) return;
  gameObject()->world().SetBehaviourEnabledState(this);
  gameObject()->world().FlushDestroysBetweenFrames();
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

// Reached from objectActiveAt when the remembered version differs: an answer stored for version 4
// is worked out again at 5, then reused while the version stays 5.
bool Behaviour::WorkOutObjectActive(std::uint64_t activityVersion) const {
  activeThen_ = gameObject()->activeInHierarchy();
  activityAt_ = activityVersion;
  return activeThen_;
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  if (!gameObject()->activeInHierarchy()) {
    Debug::LogError("Coroutine couldn't be started because the game object '" + name() +
                    "' is inactive");
    return {};
  }
  return gameObject()->world().routines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
  gameObject()->world().routines().Stop(handle);
}

void Behaviour::StopAllCoroutines() { gameObject()->world().routines().StopAll(this); }

}  // namespace engine
