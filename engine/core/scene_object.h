#pragma once
// SceneObject: a named node of a scene with a transform, a tag, a layer, an own active flag and
// its components. Objects are created and destroyed through the World.
//
// Look-ups and destroy. An object marked for destroy stays in the hierarchy until the end of the
// frame (children(), childCount(), GetChild() and sibling indices still count it, so child paths
// walked by index mean the same all frame long), but from the moment it is marked no look-up
// returns it or anything under it: World::AllObjects, SceneObject::Find / FindWithTag /
// FindObjectsWithTag, World::FindObjectOfType(s), Transform::Find, GetComponent(s)InChildren and
// GetComponentInParent pass over it, and GetComponent(s) pass over components marked for
// destroy. So an object destroyed and made again under the same name within one frame is found
// once, as the new one.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/frame_callbacks.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {

class Behaviour;
class World;

class SceneObject final : public Object {
 public:
  ~SceneObject() override;

  // Creates an active root object in the current world.
  static SceneObject* Create(std::string_view name = "New Object");
  // The first active object with this name, or with the path "a/b" of names from a root.
  static SceneObject* Find(std::string_view nameOrPath);
  static SceneObject* FindWithTag(std::string_view tag);
  static std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);

  const std::string& name() const override { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string_view tag) { tag_ = tag; }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  Transform* transform() const { return transform_; }
  World& world() const { return *world_; }

  // Marked for destroy, itself or through an ancestor: it goes at the end of the frame, and no
  // look-up finds it any more.
  bool markedForDestroy() const;

  bool activeSelf() const { return activeSelf_; }
  // Own flag and every ancestor's; remembered until any object's activity or parent changes.
  bool activeInHierarchy() const {
    return activityStamp_ == *activityVersion_ ? activeInHierarchy_ : WorkOutActiveInHierarchy();
  }
  void SetActive(bool active);

  // Adds a component; `init` (optional) runs on it before Awake, so fields set there are seen by
  // Awake and OnEnable.
  template <class T, class Init>
  T* AddComponent(Init&& init) {
    auto owned = std::make_unique<T>();
    T* component = owned.get();
    if constexpr (std::is_base_of_v<Behaviour, T>) SetFramePasses(component, FramePassesOf<T>());
    init(*component);
    Attach(std::move(owned));
    return component;
  }
  template <class T>
  T* AddComponent() {
    return AddComponent<T>([](T&) {});
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_) {
      if (c->markedForDestroy_) continue;
      if (auto* t = ComponentCast<T>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->markedForDestroy_) found.push_back(t);
    return found;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Kept across scene loads (roots only, as the whole subtree goes with its root).
  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

 private:
  friend class World;
  friend class Transform;
  SceneObject(World& world, std::string_view name);
  void Attach(std::unique_ptr<Component> component);
  static void SetFramePasses(Behaviour* behaviour, FramePassMask passes);
  // Runs enable/disable callbacks on the subtree after an activity change.
  void PropagateActivity();
  bool WorkOutActiveInHierarchy() const;

  // What every frame pass asks (is it active?) first: in the object's first cache line, where
  // the object arena starts it.
  World* world_;
  const std::uint64_t* activityVersion_;     // the world's, read on every activity question
  mutable std::uint64_t activityStamp_ = 0;  // World::activityVersion_ when last worked out
  mutable bool activeInHierarchy_ = true;    // valid while activityStamp_ is the world's
  bool activeSelf_ = true;
  bool dontDestroyOnLoad_ = false;
  bool markedForDestroy_ = false;
  int layer_ = 0;
  std::string name_;
  std::string tag_ = "Untagged";
  std::size_t worldSlot_ = 0;  // index in the world's object list
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (Transform* child : transform_->children()) {
    if (child->gameObject()->markedForDestroy_) continue;
    if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy()) return found;
  for (T* own : GetComponents<T>()) found.push_back(own);
  for (Transform* child : transform_->children()) {
    if (child->gameObject()->markedForDestroy_) continue;
    auto more = child->gameObject()->GetComponentsInChildren<T>(includeInactive);
    found.insert(found.end(), more.begin(), more.end());
  }
  return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    if (t->gameObject()->markedForDestroy_) continue;
    if (T* found = t->gameObject()->GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace engine
