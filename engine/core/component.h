#pragma once
// Component: a piece of data or behaviour attached to a scene object. The object owns it.

#include <string>

#include "engine/core/object.h"

namespace engine {

class SceneObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override;

  SceneObject* gameObject() const { return owner_; }
  Transform* transform() const;
  const std::string& name() const override;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  T* GetComponent() const;

  // True once a destroy has marked this component (it goes at the end of the frame). GetComponent
  // passes over a marked component, so a remembered look-up that finds it marked should too.
  bool markedForDestroy() const { return markedForDestroy_; }

 protected:
  Component() = default;
  // Called once the component belongs to its object (gameObject() is set), before Awake: where a
  // component joins its world's registries.
  virtual void OnAddedToObject() {}

 private:
  friend class SceneObject;
  friend class World;
  SceneObject* owner_ = nullptr;
  bool markedForDestroy_ = false;
};

}  // namespace engine
