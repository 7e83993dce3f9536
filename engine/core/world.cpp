#include "engine/core/world.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"

namespace engine {

World* World::current_ = nullptr;

World::World() : previous_(current_) { current_ = this; }

World::~World() {
  // Routines first (their frames may hold handles), then the objects, then the systems that
  // objects' components may still talk to while they go.
  routines_.Clear();
  for (auto& object : objects_)
    if (object)
      for (auto& c : object->components_)
        ForEachSystem([&](EngineSystem& system) { system.OnComponentDestroyed(*c); });
  roots_.clear();
  behaviours_.clear();
  objects_.clear();
  systems_.clear();
  current_ = previous_;
}

World& World::Current() {
  if (!current_) throw EngineError("no engine world is running");
  return *current_;
}

World* World::CurrentOrNull() { return current_; }

void World::SetScreenSize(int width, int height) {
  screenWidth_ = std::max(1, width);
  screenHeight_ = std::max(1, height);
}

// ---------------------------------------------------------------------------------------------
// Objects

SceneObject* World::CreateObject(std::string_view name, Transform* parent) {
  auto owned = std::unique_ptr<SceneObject>(new SceneObject(*this, name));
  SceneObject* object = owned.get();
  object->worldSlot_ = objects_.size();
  objects_.push_back(std::move(owned));
  auto transform = std::unique_ptr<Transform>(new Transform());
  object->transform_ = transform.get();
  transform->owner_ = object;
  // Room for the transform and the few components most objects get (a mesh and its renderer,
  // say), so that adding them does not move the list.
  object->components_.reserve(4);
  object->components_.push_back(std::move(transform));
  roots_.push_back(object);
  if (parent) object->transform_->SetParent(parent, false);
  return object;
}

std::vector<SceneObject*> World::AllObjects() const {
  std::vector<SceneObject*> all;
  all.reserve(objects_.size());
  for (const auto& object : objects_)
    if (object && !object->markedForDestroy_) all.push_back(object.get());
  return all;
}

void World::RootsChanged(SceneObject* object, bool isRoot) {
  if (isRoot) {
    roots_.push_back(object);
  } else {
    // From the back: an object is mostly re-parented right after it was created as a root.
    auto it = std::find(roots_.rbegin(), roots_.rend(), object);
    if (it != roots_.rend()) roots_.erase(std::next(it).base());
  }
}

void World::OnAttached(Component* component) {
  if (auto* behaviour = ComponentCast<Behaviour>(component)) {
    behaviour->worldSlot_ = std::uint32_t(behaviours_.size());
    behaviours_.push_back(behaviour);
    for (int pass = 0; pass < kFramePassCount; ++pass) {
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
  behaviour->awoken_ = true;
  Guard(behaviour, "Awake", [&] { behaviour->Awake(); });
  if (behaviour->alive()) SetBehaviourEnabledState(behaviour);
}

void World::SetBehaviourEnabledState(Behaviour* behaviour) {
  if (!behaviour->awoken_) {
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
  pendingAwake_.clear();
  for (auto& ref : pending)
    if (Component* c = ref.get(); c && c->gameObject()->activeInHierarchy()) AwakeComponent(c);
  if (CanDestroyAtOnce()) ProcessDestroyQueue();
  if (error) std::rethrow_exception(error);
}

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

void World::Destroy(Component* component, float delay) {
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

void World::CompactObjects() {
  if (removedObjects_ > 0) {
    std::erase(objects_, nullptr);
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->worldSlot_ = i;
    removedObjects_ = 0;
  }
  if (removedBehaviours_ > 0) {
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

// ---------------------------------------------------------------------------------------------
// Frame loop

bool World::CanDestroyAtOnce() const {
  // Between frames a destroy happens at once, but never under a running callback or build: the
  // caller may still be using the object (an Awake destroying its own object, say).
  return !inFrame_ && callbackDepth_ == 0 && constructionDepth_ == 0 && destroyDepth_ == 0;
}

void World::LogCallbackError(const Component* where, const char* callback, const char* message) {
  std::string at = callback;
  if (where && where->alive())
    at = where->TypeName() + "." + callback + " on '" + where->name() + "'";
  Debug::LogException(message, at);
}

void World::ForEachBehaviour(FramePass pass, const char* callback, void (Behaviour::*method)()) {
  const std::vector<Behaviour*>& list = passes_[pass];
  const size_t count = list.size();  // behaviours added meanwhile start next frame
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = list[i];
    if (!b || !b->started_ || !b->enabled_ || !b->gameObject()->activeInHierarchy()) continue;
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
      if (!b || b->started_) continue;
      if (!b->isActiveAndEnabled()) continue;  // queued again when enabled
      b->started_ = true;
      Guard(b, "Start", [&] { b->Start(); });
    }
  }
}

void World::Step(float frameSeconds) {
  World* const outer = current_;
  current_ = this;
  inFrame_ = true;

  input_.BeginFrame();

  const float dt = std::clamp(frameSeconds, 0.0f, time_.maximumDeltaTime);
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += dt;
  time_.realtime += frameSeconds;

  RunStarts();

  time_.fixedAccumulator += time_.deltaTime;
  const double step = time_.fixedDeltaTime;
  while (time_.fixedAccumulator + 1e-9 >= step) {
    time_.fixedAccumulator -= step;
    const float frameDelta = time_.deltaTime;
    time_.inFixedStep = true;
    time_.deltaTime = time_.fixedDeltaTime;
    ForEachBehaviour(kFixedUpdatePass, "FixedUpdate", &Behaviour::FixedUpdate);
    ForEachSystem([&](EngineSystem& system) { system.FixedStep(*this, time_.fixedDeltaTime); });
    time_.fixedTime += step;
    time_.deltaTime = frameDelta;
    time_.inFixedStep = false;
  }

  ForEachSystem([&](EngineSystem& system) { system.PreUpdate(*this); });
  ForEachBehaviour(kUpdatePass, "Update", &Behaviour::Update);
  routines_.ResumeReady(*this);
  ForEachSystem([&](EngineSystem& system) { system.Animate(*this, time_.deltaTime); });
  ForEachBehaviour(kLateUpdatePass, "LateUpdate", &Behaviour::LateUpdate);

  ForEachSystem([&](EngineSystem& system) { system.Render(*this); });
  ForEachBehaviour(kOnGUIPass, "OnGUI", &Behaviour::OnGUI);
  ForEachSystem([&](EngineSystem& system) { system.PostGui(*this); });

  ProcessDestroyQueue();
  if (!pendingScene_.empty()) {
    std::string name = std::exchange(pendingScene_, {});
    RunLoadScene(name);
  }
  CompactObjects();
  ForEachSystem([&](EngineSystem& system) { system.EndFrame(*this); });

  ++time_.frameCount;
  inFrame_ = false;
  current_ = outer;
}

// ---------------------------------------------------------------------------------------------
// Scenes

void World::RegisterScene(std::string_view name, SceneBuilder builder) {
  scenes_[std::string(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const { return scenes_.contains(name); }

void World::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
    return;
  }
  pendingScene_ = name;
  if (!inFrame_) {
    std::string pending = std::exchange(pendingScene_, {});
    RunLoadScene(pending);
    CompactObjects();
  }
}

void World::RunLoadScene(const std::string& name) {
  std::vector<Ref<SceneObject>> doomed;
  for (SceneObject* root : roots_)
    if (!root->dontDestroyOnLoad_) doomed.emplace_back(root);
  for (auto& ref : doomed)
    if (ref) {
      ref->markedForDestroy_ = true;
      DestroyNow(ref.get());
    }
  ProcessDestroyQueue();
  delayed_.erase(
      std::remove_if(delayed_.begin(), delayed_.end(), [](const Delayed& d) { return !d.target; }),
      delayed_.end());
  activeScene_ = name;
  ++sceneLoads_;
  auto it = scenes_.find(name);
  Guard(nullptr, ("building scene " + name).c_str(),
        [&] { Construct([&] { it->second(*this); }); });
}

// ---------------------------------------------------------------------------------------------
// Templates

const Template* World::RegisterTemplate(std::string_view path, Template::Builder builder) {
  auto owned = std::make_unique<Template>(std::string(path), std::move(builder));
  const Template* t = owned.get();
  templates_[std::string(path)] = std::move(owned);
  return t;
}

const Template* World::LoadResource(std::string_view path) const {
  auto it = templates_.find(path);
  return it == templates_.end() ? nullptr : it->second.get();
}

std::vector<const Template*> World::LoadAllResources(std::string_view folder) const {
  std::vector<const Template*> found;
  std::string prefix(folder);
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  for (auto& [path, t] : templates_)
    if (prefix == "/" || path.starts_with(prefix)) found.push_back(t.get());
  return found;
}

SceneObject* World::Instantiate(const Template& original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
  SceneObject* root = nullptr;
  Construct([&] {
    root = CreateObject(original.name());
    original.Build(*root);
    root->SetName(original.name() + "(Clone)");
    if (parent) root->transform()->SetParent(parent, false);
    root->transform()->SetPositionAndRotation(position, rotation);
  });
  return root;
}

SceneObject* World::Instantiate(const Template& original, Transform* parent) {
  SceneObject* root = nullptr;
  Construct([&] {
    root = CreateObject(original.name());
    original.Build(*root);
    root->SetName(original.name() + "(Clone)");
    if (parent) root->transform()->SetParent(parent, false);
  });
  return root;
}

// ---------------------------------------------------------------------------------------------
// Quit

void World::AddQuitHook(std::function<void()> hook) { quitHooks_.push_back(std::move(hook)); }

void World::Quit() {
  if (quitDone_) return;
  quitDone_ = true;
  quitRequested_ = true;
  for (Behaviour* b : std::vector<Behaviour*>(behaviours_))
    if (b && b->awoken_) Guard(b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
  for (auto& hook : quitHooks_) hook();
}

// ---------------------------------------------------------------------------------------------

SceneObject* Instantiate(const Template& original, const Vector3& position,
                         const Quaternion& rotation, Transform* parent) {
  return World::Current().Instantiate(original, position, rotation, parent);
}
SceneObject* Instantiate(const Template& original, Transform* parent) {
  return World::Current().Instantiate(original, parent);
}
void Destroy(SceneObject* object, float delay) { World::Current().Destroy(object, delay); }
void Destroy(Component* component, float delay) { World::Current().Destroy(component, delay); }
void DontDestroyOnLoad(SceneObject* object) { World::Current().DontDestroyOnLoad(object); }

}  // namespace engine
