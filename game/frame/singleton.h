#pragma once
// Singleton<T>: a behaviour base that gives T one reachable instance. Instance() returns the live
// instance, else the first active T in the loaded scenes, else a new object named after T (kept
// across scene loads) holding a fresh T. A manager placed in a scene belongs to that scene and is
// found again after a reload; one created on demand lives for the rest of the process.
//
// Men ask for their managers every frame, so a live instance is answered before the lock is
// taken. The instance is one per process and the game runs its world on one thread; the lock
// covers the look-up and creation, which may re-enter from T::Awake.

#include <mutex>

#include "engine/core/world.h"
#include "game/frame/mb.h"

namespace crowdpull {

template <class T>
class Singleton : public MB {
 public:
  static T* Instance() {
    if (T* live = _Instance.get()) return live;
    return FindOrCreate();
  }

  // The instance if one is live, without looking up or creating one.
  static T* InstanceOrNull() {
    std::lock_guard<std::recursive_mutex> lock(lockObj);
    return _Instance.get();
  }

  // True for the manager that Instance() made because the scene placed none, from before its
  // Awake on: such a manager stays empty, and what would act on scene data does nothing.
  static bool MadeOnDemand(const T* t) { return t && onDemand.get() == t; }

 private:
  [[gnu::noinline]] static T* FindOrCreate() {
    std::lock_guard<std::recursive_mutex> lock(lockObj);
    if (!_Instance) _Instance = FindObjectOfType<T>();
    if (!_Instance) {
      World& world = World::Current();
      SceneObject* object = world.CreateObject(ShortTypeName(typeid(T)));
      _Instance = object->AddComponent<T>([](T& t) { onDemand = &t; });
      world.DontDestroyOnLoad(object);
    }
    return _Instance.get();
  }

  static inline std::recursive_mutex lockObj;  // recursive: T::Awake may ask for Instance()
  static inline Ref<T> _Instance;
  static inline Ref<T> onDemand;
};

}  // namespace crowdpull
