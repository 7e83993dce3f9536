// World: destroying objects and components, at once or queued to the end of the frame or a
// delay, with their OnDestroy callbacks, timed routines and system hooks.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

void World::Destroy(SceneObject* object, float delay) {
  if (!object || object->markedForDestroy_) return;
  if (delay > 0) {
    delayed_.push_back({time_.time + delay, Ref<Object>(object), false});
    return;
  }
  object->markedForDestroy_ = true;
  destroyQueue_.push_back(object);
  if (CanDestroyAtOnce()) ProcessDestroyQueue();
}

void World::DestroyComponent(Component* component, float delay) {
  if (!component || component->markedForDestroy_) return;
  if (dynamic_cast<Transform*>(component)) {
    Debug::LogError("a transform cannot be destroyed; destroy its object instead");
    return;
  }
  if (delay > 0) {
    delayed_.push_back({time_.time + delay, Ref<Object>(component), true});
    return;
  }
  component->markedForDestroy_ = true;
  componentDestroyQueue_.push_back(component);
  if (CanDestroyAtOnce()) ProcessDestroyQueue();
}

void World::DestroyImmediate(SceneObject* object) {
  if (!object) return;
  object->markedForDestroy_ = true;
  DestroyNow(object);
  if (CanDestroyAtOnce()) ProcessDestroyQueue();  // what its OnDestroy callbacks destroyed
}

void World::DontDestroyOnLoad(SceneObject* object) {
  if (!object) return;
  SceneObject* root = object->transform()->root()->gameObject();
  root->dontDestroyOnLoad_ = true;
}

void World::ProcessDestroyQueue() {
  ++destroyDepth_;
  // Delayed destroys whose time has come join the queue first.
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    if (!it->target) {
      it = delayed_.erase(it);
    } else if (it->at <= time_.time) {
      Object* target = it->target.get();
      it = delayed_.erase(it);
      if (auto* object = dynamic_cast<SceneObject*>(target)) {
        if (!object->markedForDestroy_) {
          object->markedForDestroy_ = true;
          destroyQueue_.push_back(object);
        }
      } else if (auto* component = dynamic_cast<Component*>(target)) {
        if (!component->markedForDestroy_) {
          component->markedForDestroy_ = true;
          componentDestroyQueue_.push_back(component);
        }
      }
    } else {
      ++it;
    }
  }
  // OnDestroy callbacks may destroy more; keep going until nothing is left.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<Ref<SceneObject>> objects(destroyQueue_.begin(), destroyQueue_.end());
    std::vector<Ref<Component>> components(componentDestroyQueue_.begin(),
                                           componentDestroyQueue_.end());
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    for (auto& c : components)
      if (c) DestroyComponentNow(c.get());
    for (auto& o : objects)
      if (o) DestroyNow(o.get());
  }
  --destroyDepth_;
}

void World::DestroyComponentNow(Component* component) {
  ++destroyDepth_;
  SceneObject* owner = component->gameObject();
  if (auto* behaviour = ComponentCast<Behaviour>(component)) {
    behaviour->markedForDestroy_ = true;
    SetBehaviourEnabledState(behaviour);
    if (behaviour->awoken_) Guard(behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
    routines_.StopAll(behaviour);
    RemoveBehaviour(behaviour);
    std::erase(pendingStart_, behaviour);
  }
  ForEachSystem([&](EngineSystem& system) { system.OnComponentDestroyed(*component); });
  auto& list = owner->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == component; });
  if (it != list.end()) list.erase(it);
  --destroyDepth_;
}

void World::DestroyNow(SceneObject* object) {
  ++destroyDepth_;
  // Gather the subtree, parents before children, into the kept list (a destroy started by a
  // callback below finds it taken and makes its own).
  std::vector<SceneObject*> subtree = std::move(subtreeScratch_);
  subtree.clear();
  subtree.push_back(object);
  for (size_t i = 0; i < subtree.size(); ++i)
    for (Transform* child : subtree[i]->transform()->children())
      subtree.push_back(child->gameObject());
  for (SceneObject* o : subtree) o->markedForDestroy_ = true;

  // Callbacks first, while the whole subtree still stands.
  for (SceneObject* o : subtree) {
    for (auto& c : o->components_) {
      auto* behaviour = ComponentCast<Behaviour>(c.get());
      if (!behaviour) continue;
      behaviour->markedForDestroy_ = true;
      SetBehaviourEnabledState(behaviour);
    }
  }
  for (SceneObject* o : subtree) {
    for (auto& c : o->components_) {
      auto* behaviour = ComponentCast<Behaviour>(c.get());
      if (behaviour && behaviour->awoken_)
        Guard(behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
    }
  }

  object->transform()->DetachFromParent();
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    SceneObject* o = *it;
    for (auto& c : o->components_) {
      if (auto* behaviour = ComponentCast<Behaviour>(c.get())) {
        routines_.StopAll(behaviour);
        RemoveBehaviour(behaviour);
        std::erase(pendingStart_, behaviour);
        std::erase(pendingAwake_, c.get());
      }
      ForEachSystem([&](EngineSystem& system) { system.OnComponentDestroyed(*c); });
      // A destroy queued earlier (say by an OnDestroy above) must not reach a freed component.
      std::erase(componentDestroyQueue_, c.get());
    }
    std::erase(destroyQueue_, o);
    o->transform()->children_.clear();
    RemoveObject(o);
  }
  subtree.clear();
  subtreeScratch_ = std::move(subtree);
  --destroyDepth_;
}
}  // namespace engine
