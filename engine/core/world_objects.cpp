// World: creating objects, attaching components and their Awake/OnEnable, construction
// scopes, and compacting the lists once objects have gone.

#include <algorithm>
#include <exception>

#include "engine/core/world.h"

namespace engine {

// The world owns the object through objects_, and the object owns its transform as the first entry
// of components_. The pointers returned and kept elsewhere do not own anything.
SceneObject* World::CreateObject(std::string_view name, Transform* parent) {
  auto owned = std::unique_ptr<SceneObject>(new SceneObject(*this, name));
  SceneObject* object = owned.get();
  // The slot is the object's index in objects_, which lets RemoveObject find it without a search;
  // CompactObjects renumbers it.
  object->worldSlot_ = objects_.size();
  objects_.push_back(std::move(owned));
  auto transform = std::unique_ptr<Transform>(new Transform());
  object->transform_ = transform.get();
  transform->owner_ = object;
  // Room for the transform and the few components most objects get (a mesh and its renderer,
  // say), so that adding them does not move the list.
  object->components_.reserve(4);
  object->components_.push_back(std::move(transform));
  // Each object starts as a root, even when a parent is given; re-parenting then takes it out
  // through RootsChanged.
  roots_.push_back(object);
  if (parent) object->transform_->SetParent(parent, false);
  return object;
}

std::vector<SceneObject*> World::AllObjects() const {
  std::vector<SceneObject*> all;
  all.reserve(objects_.size());
  for (const auto& object : objects_)
    if (object && !object->markedForDestroy()) all.push_back(object.get());
  return all;
}

void World::RootsChanged(SceneObject* object, bool isRoot) {
  if (isRoot) {
    roots_.push_back(object);
  } else {
    // From the back: an object is mostly re-parented right after it was created as a root.
    auto it = std::find(roots_.rbegin(), roots_.rend(), object);
    // A reverse iterator's base() lies one past its element, so step on once first: in {A, B, C}
    // with `it` at B, it.base() is C and std::next(it).base() is B.
    if (it != roots_.rend()) roots_.erase(std::next(it).base());
  }
}

void World::OnAttached(Component* component) {
  if (auto* behaviour = ComponentCast<Behaviour>(component)) {
    behaviour->worldSlot_ = std::uint32_t(behaviours_.size());
    behaviours_.push_back(behaviour);
    for (int pass = 0; pass < kFramePassCount; ++pass) {
      // passes_ holds one bit per pass: a value of 5 puts the behaviour in the lists of passes 0
      // and 2 only.
      if (!(behaviour->passes_ & (1u << pass))) continue;
      behaviour->passSlots_[pass] = std::uint32_t(passes_[pass].size());
      passes_[pass].push_back(behaviour);
    }
  }
  if (component->gameObject()->activeInHierarchy()) AwakeComponent(component);
  FlushDestroysBetweenFrames();
}

void World::AwakeComponent(Component* component) {
  auto* behaviour = ComponentCast<Behaviour>(component);
  if (!behaviour || behaviour->awoken_) return;
  if (constructionDepth_ > 0) {
    if (std::find(pendingAwake_.begin(), pendingAwake_.end(), component) == pendingAwake_.end())
      pendingAwake_.push_back(component);
    return;
  }
  // Set before the callback, so that an Awake which leads back here does not run a second time.
  behaviour->awoken_ = true;
  Guard(behaviour, "Awake", [&] { behaviour->Awake(); });
  if (behaviour->alive()) SetBehaviourEnabledState(behaviour);
}

// Brings OnEnable and OnDisable in line with the current state; calling it again without a change
// does nothing. enableCalled_ keeps the two strictly alternating. Marking a behaviour for
// destruction makes `want` false, which is how the destroy paths get OnDisable to run before
// OnDestroy.
void World::SetBehaviourEnabledState(Behaviour* behaviour) {
  if (!behaviour->awoken_) {
    // AwakeComponent comes back here once awoken_ is set, and that second call does the enabling.
    if (behaviour->gameObject()->activeInHierarchy()) AwakeComponent(behaviour);
    return;
  }
  const bool want = behaviour->enabled_ && behaviour->gameObject()->activeInHierarchy() &&
                    !behaviour->markedForDestroy_;
  if (want && !behaviour->enableCalled_) {
    behaviour->enableCalled_ = true;
    Guard(behaviour, "OnEnable", [&] { behaviour->OnEnable(); });
    if (!behaviour->started_) pendingStart_.push_back(behaviour);
  } else if (!want && behaviour->enableCalled_) {
    behaviour->enableCalled_ = false;
    Guard(behaviour, "OnDisable", [&] { behaviour->OnDisable(); });
  }
}

// Runs `build` with every Awake held back until the outermost scope closes, so components wake
// only when all the objects around them are in place. An inner scope leaves its components in
// pendingAwake_ for the outer one.
void World::Construct(const std::function<void()>& build) {
  ++constructionDepth_;
  // What was built before an error still wakes (it is in the scene); the error goes on up.
  std::exception_ptr error;
  try {
    build();
  } catch (...) {
    error = std::current_exception();
  }
  if (--constructionDepth_ > 0) {
    if (error) std::rethrow_exception(error);
    return;
  }
  // Awake what was built; objects may deactivate or destroy one another on the way.
  std::vector<Ref<Component>> pending;
  for (Component* c : pendingAwake_) pending.emplace_back(c);
  // Emptied before anything wakes, because an Awake may open a Construct of its own, which fills
  // and drains this list again.
  pendingAwake_.clear();
  // What is inactive now is dropped, not lost: SetBehaviourEnabledState wakes it if called once
  // its object is active.
  for (auto& ref : pending)
    if (Component* c = ref.get(); c && c->gameObject()->activeInHierarchy()) AwakeComponent(c);
  if (CanDestroyAtOnce()) ProcessDestroyQueue();
  if (error) std::rethrow_exception(error);
}
// Nulls the slots instead of erasing them, so that a ForEachBehaviour loop in progress keeps its
// indices. A second call finds the slot no longer holding the behaviour and returns, which keeps
// the removal count right.
void World::RemoveBehaviour(Behaviour* behaviour) {
  const std::uint32_t slot = behaviour->worldSlot_;
  if (slot >= behaviours_.size() || behaviours_[slot] != behaviour) return;
  behaviours_[slot] = nullptr;
  for (int pass = 0; pass < kFramePassCount; ++pass) {
    auto& list = passes_[pass];
    const std::uint32_t at = behaviour->passSlots_[pass];
    if ((behaviour->passes_ & (1u << pass)) && at < list.size() && list[at] == behaviour)
      list[at] = nullptr;
  }
  ++removedBehaviours_;
}

void World::RemoveObject(SceneObject* object) {
  const std::size_t slot = object->worldSlot_;
  if (slot >= objects_.size() || objects_[slot].get() != object) return;
  objects_[slot].reset();  // frees the object
  ++removedObjects_;
}

// Removed objects and behaviours leave empty slots, which every walk over the lists passes over.
// The lists are closed up (keeping their order) only once the empty slots are an eighth of them:
// closing up renumbers everything behind the first empty slot, and in a world of a hundred
// thousand objects that is most of them, too much to do for each few that go.
static bool WorthClosingUp(std::size_t removed, std::size_t size) {
  return removed > 0 && removed * 8 >= size;
}

void World::CompactObjects() {
  if (WorthClosingUp(removedObjects_, objects_.size())) {
    std::erase(objects_, nullptr);
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->worldSlot_ = i;
    removedObjects_ = 0;
  }
  if (WorthClosingUp(removedBehaviours_, behaviours_.size())) {
    std::erase(behaviours_, nullptr);
    for (std::size_t i = 0; i < behaviours_.size(); ++i)
      behaviours_[i]->worldSlot_ = std::uint32_t(i);
    for (int pass = 0; pass < kFramePassCount; ++pass) {
      auto& list = passes_[pass];
      std::erase(list, nullptr);
      for (std::size_t i = 0; i < list.size(); ++i) list[i]->passSlots_[pass] = std::uint32_t(i);
    }
    removedBehaviours_ = 0;
  }
}
}  // namespace engine
