/*
 * Implements look-ups, activity and component attachment for the nodes of a scene. Effective
 * activity is remembered per object and checked against a world-wide version number, so SetActive
 * makes all remembered answers stale by raising that number. Only if the object's own effective
 * answer changed does PropagateActivity walk down the subtree to wake behaviours or update their
 * enabled state. Look-ups by name or tag return only objects that are active in the hierarchy.
 */
#include "engine/core/scene_object.h"

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string_view name)
    : world_(&world), activityVersion_(&world.activityVersion_), name_(name) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string_view name) {
  return World::Current().CreateObject(name);
}

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
  World& world = World::Current();
  std::string_view path = nameOrPath;
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const auto slash = path.find('/');
  // A single name matches at any depth, even when it was written with a leading slash.
  if (slash == std::string_view::npos) {
    for (SceneObject* object : world.AllObjects())
      if (object->name() == path && object->activeInHierarchy()) return object;
    return nullptr;
  }
  // For "/ui/panel/ok" this is "ui"; the rest, "panel/ok", is searched below each root of that
  // name until one leads to an active object.
  const std::string_view first = path.substr(0, slash);
  for (SceneObject* root : world.roots()) {
    if (root->name() != first || root->markedForDestroy_) continue;
    Transform* found = root->transform()->Find(path.substr(slash + 1));
    if (found && found->gameObject()->activeInHierarchy()) return found->gameObject();
  }
  return nullptr;
}

bool SceneObject::markedForDestroy() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (t->gameObject()->markedForDestroy_) return true;
  return false;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
  for (SceneObject* object : World::Current().AllObjects())
    if (object->tag() == tag && object->activeInHierarchy()) return object;
  return nullptr;
}

std::vector<SceneObject*> SceneObject::FindObjectsWithTag(std::string_view tag) {
  std::vector<SceneObject*> found;
  for (SceneObject* object : World::Current().AllObjects())
    if (object->tag() == tag && object->activeInHierarchy()) found.push_back(object);
  return found;
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Debug::LogError("a layer must be between 0 and 31, not " + std::to_string(layer));
    return;
  }
  layer_ = layer;
}

bool SceneObject::WorkOutActiveInHierarchy() const {
  const std::uint64_t version = world_->activityVersion_;
  // Up to the first inactive object or the first one whose answer is still known; everything
  // passed on the way has the same answer.
  bool active = true;
  const Transform* stop = transform_;
  for (; stop; stop = stop->parent()) {
    const SceneObject* o = stop->gameObject();
    if (o->activityStamp_ == version) {
      active = o->activeInHierarchy_;
      break;
    }
    if (!o->activeSelf_) {
      active = false;
      o->activityStamp_ = version;
      o->activeInHierarchy_ = false;
      break;
    }
  }
  // With C under B under an inactive A, asking C stamps all three as inactive; a later question
  // from another child of B stops at B.
  for (const Transform* t = transform_; t != stop; t = t->parent()) {
    const SceneObject* o = t->gameObject();
    o->activityStamp_ = version;
    o->activeInHierarchy_ = active;
  }
  return active;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Read before the flag changes; under an inactive parent both answers are false, so nothing is
  // propagated.
  const bool before = activeInHierarchy();
  activeSelf_ = active;
  ++world_->activityVersion_;
  if (before != activeInHierarchy()) PropagateActivity();
  world_->FlushDestroysBetweenFrames();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // The owner is set before OnAddedToObject and the world's OnAttached run, so both can rely on
  // it.
  c->owner_ = this;
  components_.push_back(std::move(component));
  c->OnAddedToObject();
  world_->OnAttached(c);
}

void SceneObject::SetFramePasses(Behaviour* behaviour, FramePassMask passes) {
  behaviour->passes_ = passes;
}

void SceneObject::PropagateActivity() {
  const bool active = activeInHierarchy();
  // Copies: callbacks may add components or re-parent children.
  std::vector<Ref<Component>> components;
  for (auto& c : components_) components.emplace_back(c.get());
  for (auto& ref : components) {
    Component* c = ref.get();
    if (!c) continue;
    auto* behaviour = ComponentCast<Behaviour>(c);
    if (!behaviour) continue;
    // A behaviour not awoken yet goes through AwakeComponent on its first activation; otherwise
    // only its enabled state is brought up to date.
    if (active && !behaviour->awoken_) {
      world_->AwakeComponent(c);
    } else {
      world_->SetBehaviourEnabledState(behaviour);
    }
    if (!active) behaviour->StopAllCoroutines();
  }
  // Listed after the component callbacks, so children they add or move away are taken into
  // account.
  std::vector<Ref<SceneObject>> children;
  for (Transform* child : transform_->children()) children.emplace_back(child->gameObject());
  // A child whose own flag is off is inactive whatever its parent does, so its subtree is skipped.
  for (auto& child : children)
    if (child && child->activeSelf_) child->PropagateActivity();
}

}  // namespace engine
