#pragma once
// World: the running engine. It owns the scene objects, runs the frame loop, keeps time and input,
// resumes timed routines, builds registered scenes and template objects, and hosts the systems
// and the per-world registries of components. One world is current at a time; the static facades
// (Time, Input, SceneObject::Find …) use it.
//
// The frame (Step, in world_frame.cpp), top to bottom:
//   1. input: this frame's queued events apply
//   2. time advances (deltaTime = frame time × timeScale)
//   3. pending Start calls
//   4. each fixed step: FixedUpdate, then the systems' FixedStep (physics: bodies move, trigger
//      enter / exit are delivered)
//   5. the systems' PreUpdate (UI pointer events; whether the UI took the pointer is decided here)
//   6. Update
//   7. timed routines resume
//   8. the systems' Animate (animators advance, state enter / exit hooks)
//   9. LateUpdate
//  10. the systems' Render (trails take points, canvases are drawn, the GUI pass opens)
//  11. OnGUI
//  12. the systems' PostGui (the GUI pass closes, the GL renderer draws the frame)
//  13. end of frame: destroys, a requested scene load, then the systems' EndFrame (debug lines
//      age, the overlay is emptied, changed settings are written)
// At each hook the systems are called in the order they were installed; the standard pipeline is
// installed, in that order, by InstallStandardSystems (engine/runtime/runtime.cpp).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/input.h"
#include "engine/core/registry.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_object.h"
#include "engine/core/system.h"
#include "engine/core/template.h"
#include "engine/core/time_state.h"

namespace engine {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The current world; raises EngineError when there is none.
  static World& Current();
  static World* CurrentOrNull();

  // --- Frame loop -----------------------------------------------------------------------------
  // Runs one frame that lasted `frameSeconds` of real time.
  void Step(float frameSeconds);
  TimeState& time() { return time_; }
  // True while Step runs; between frames frameCount already names the next frame.
  bool inFrame() const { return inFrame_; }
  InputState& input() { return input_; }
  // "Running inside the editor": the development mode some components test.
  bool isEditor() const { return isEditor_; }
  void SetEditor(bool editor) { isEditor_ = editor; }
  // Whether anything shows this world's frames (a window or offscreen renderer is attached).
  // Work that only makes the picture (UI meshes, the poses of models) is skipped while nothing
  // presents; the simulation is the same either way.
  bool presenting() const { return presenting_; }
  void SetPresenting(bool presenting) { presenting_ = presenting; }
  // Screen size in pixels (the window's drawable size, or the headless size).
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void SetScreenSize(int width, int height);
  // The platform held the application still (a browser page hidden, its graphics lost) and
  // lets it go on: counted, so a game can pause its run when the player comes back.
  int resumeCount() const { return resumeCount_; }
  void NoteResumed() { ++resumeCount_; }
  // Fullscreen, as the game sees and asks for it (a button): the window reports its state
  // before each frame and carries out a request after it.
  bool fullscreen() const { return fullscreen_; }
  void SetFullscreenState(bool on) { fullscreen_ = on; }
  void RequestFullscreen(bool on) { fullscreenRequest_ = on ? 1 : 0; }
  // The pending request (1 on, 0 off, -1 none), which it clears.
  int TakeFullscreenRequest() { return std::exchange(fullscreenRequest_, -1); }

  // --- Systems --------------------------------------------------------------------------------
  // The world's systems form its pipeline: at each hook of the frame (see Step) every system is
  // called in the order it was installed. The standard pipeline, in its order, is installed by
  // one function, InstallStandardSystems (engine/runtime); nothing adds a system by using it.
  template <class T>
  T* GetSystem() const {
    auto it = systemIndex_.find(std::type_index(typeid(T)));
    return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }
  // The installed system of type T; raises EngineError when this world has none.
  template <class T>
  T& System() {
    if (T* existing = GetSystem<T>()) return *existing;
    MissingSystem(typeid(T));
  }
  // Installs a system at the end of the pipeline. Raises EngineError when one of its type is
  // installed already, or while a frame runs (the pipeline is the same for the whole frame).
  template <class T>
  T& AddSystem() {
    CheckCanAddSystem(typeid(T), GetSystem<T>() != nullptr);
    auto owned = std::make_unique<T>();
    T* system = owned.get();
    systemIndex_[std::type_index(typeid(T))] = system;
    systems_.push_back(std::move(owned));
    return *system;
  }

  // --- Registries -----------------------------------------------------------------------------
  // This world's registry of components of kind T (made on first use; see registry.h).
  template <class T, bool Ordered = false>
  Registry<T, Ordered>& registry() {
    auto& slot = registries_[std::type_index(typeid(Registry<T, Ordered>))];
    if (!slot) slot = std::make_unique<Registry<T, Ordered>>();
    return static_cast<Registry<T, Ordered>&>(*slot);
  }

  // --- Per-world state ------------------------------------------------------------------------
  // This world's one T, made (default-constructed) on first use: what a part of the engine or the
  // game keeps for a world (the render settings, the GUI's colour, the sounds' memory …), so two
  // worlds never share it and a new world starts from the defaults. What is truly one per process
  // is listed in engine/runtime/process_state.h.
  template <class T>
  T& ctx() {
    auto& slot = ctx_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  // --- Objects --------------------------------------------------------------------------------
  SceneObject* CreateObject(std::string_view name = "New Object", Transform* parent = nullptr);
  // Marks for destruction at the end of this frame (or `delay` seconds of game time from now).
  // DestroyComponent takes away the one component and leaves its object; it has its own name so
  // that it is never picked in place of a Destroy that takes a component's whole object.
  void Destroy(SceneObject* object, float delay = 0);
  void DestroyComponent(Component* component, float delay = 0);
  // Destroys at once: callbacks run and the memory is freed before this returns.
  void DestroyImmediate(SceneObject* object);
  void DontDestroyOnLoad(SceneObject* object);

  const std::vector<SceneObject*>& roots() const { return roots_; }
  // Every live object (neither marked for destroy nor under one that is), in creation order.
  std::vector<SceneObject*> AllObjects() const;

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& object : objects_) {
      if (!object || object->markedForDestroy()) continue;
      if (!includeInactive && !object->activeInHierarchy()) continue;
      if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const auto& object : objects_) {
      if (!object || object->markedForDestroy()) continue;
      if (!includeInactive && !object->activeInHierarchy()) continue;
      for (T* c : object->GetComponents<T>()) found.push_back(c);
    }
    return found;
  }

  // --- Scenes ---------------------------------------------------------------------------------
  using SceneBuilder = std::function<void(World&)>;
  void RegisterScene(std::string_view name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  // Loads at the end of the current frame (at once when no frame is running).
  void LoadScene(std::string_view name);
  const std::string& activeSceneName() const { return activeScene_; }
  long sceneLoadCount() const { return sceneLoads_; }

  // --- Templates and resources ----------------------------------------------------------------
  // Registers a template object under a resource path such as "Main/Bot".
  const Template* RegisterTemplate(std::string_view path, Template::Builder builder);
  const Template* LoadResource(std::string_view path) const;
  // Every template whose path lies under the folder (e.g. "Shop" gives "Shop/…").
  std::vector<const Template*> LoadAllResources(std::string_view folder) const;
  // Builds a copy named "<template name>(Clone)" at the given world placement under `parent`.
  SceneObject* Instantiate(const Template& original, const Vector3& position,
                           const Quaternion& rotation, Transform* parent = nullptr);
  SceneObject* Instantiate(const Template& original, Transform* parent = nullptr);

  // Runs `build` with Awake and OnEnable held back until it returns, so that everything it
  // creates sees its fields and siblings already set up (as objects loaded from scene data do).
  void Construct(const std::function<void()>& build);

  // --- Routines and callbacks -----------------------------------------------------------------
  RoutineScheduler& routines() { return routines_; }
  // Calls `fn`, catching anything it raises and logging it as an Exception with `where`.
  template <class Fn>
  void Guard(const Component* where, const char* callback, Fn&& fn);
  void LogCallbackError(const Component* where, const char* callback, const char* message);

  // Rise whenever an object changes parent (parentVersion) or whenever activity in the
  // hierarchy may have changed: an own active flag or a parent (activityVersion). Systems key
  // what they derive from the hierarchy on them.
  std::uint64_t parentVersion() const { return parentVersion_; }
  std::uint64_t activityVersion() const { return activityVersion_; }

  // Application quit: OnApplicationQuit on every behaviour, then the quit hooks.
  void Quit();
  void AddQuitHook(std::function<void()> hook);
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

 private:
  friend class SceneObject;
  friend class Behaviour;
  friend class Transform;

  void Register(std::unique_ptr<SceneObject> object);
  void OnAttached(Component* component);
  void AwakeComponent(Component* component);
  void SetBehaviourEnabledState(Behaviour* behaviour);
  void ProcessDestroyQueue();
  bool CanDestroyAtOnce() const;
  [[noreturn]] static void MissingSystem(const std::type_info& type);
  void CheckCanAddSystem(const std::type_info& type, bool installed) const;
  // Calls `fn` on every system in pipeline order.
  template <class Fn>
  void ForEachSystem(Fn&& fn) {
    for (auto& system : systems_) fn(*system);
  }
  // Between frames, carries out the destroys that callbacks asked for, once nothing runs.
  void FlushDestroysBetweenFrames() {
    if (CanDestroyAtOnce()) ProcessDestroyQueue();
  }
  void DestroyNow(SceneObject* object);
  void DestroyComponentNow(Component* component);
  // The frame's steps, in the order Step calls them.
  void AdvanceTime(float frameSeconds);
  void RunStarts();
  void RunFixedSteps();
  void FinishFrame();  // destroys, a requested scene load, compaction, EndFrame
  void RunLoadScene(const std::string& name);
  struct Placement {
    Vector3 position;
    Quaternion rotation;
  };
  // Both Instantiate forms: the copy under `parent`, then at the placement when one is given.
  SceneObject* Instantiate(const Template& original, Transform* parent, const Placement* placement);
  void CompactObjects();
  void ForEachBehaviour(FramePass pass, const char* callback, void (Behaviour::*method)());
  void RemoveBehaviour(Behaviour* behaviour);
  void RemoveObject(SceneObject* object);
  void RootsChanged(SceneObject* object, bool isRoot);
  void HierarchyChanged() {
    ++parentVersion_;
    ++activityVersion_;
  }

  static World* current_;
  World* previous_ = nullptr;

  TimeState time_;
  InputState input_;
  RoutineScheduler routines_;
  bool isEditor_ = false;
  bool presenting_ = false;
  int screenWidth_ = 540, screenHeight_ = 960;
  int resumeCount_ = 0;
  bool fullscreen_ = false;
  int fullscreenRequest_ = -1;

  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::map<std::type_index, EngineSystem*> systemIndex_;

  // Outlive the objects (the destructor frees those first), whose components leave them.
  std::map<std::type_index, std::shared_ptr<void>> ctx_;
  std::map<std::type_index, std::unique_ptr<RegistryBase>> registries_;
  // In creation order; the empty slots of removed ones are closed up once they are many.
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;
  std::vector<Behaviour*> behaviours_;  // in creation order, as objects_
  // Per frame pass, the behaviours whose class overrides its callback, in creation order.
  std::vector<Behaviour*> passes_[kFramePassCount];
  std::size_t removedObjects_ = 0, removedBehaviours_ = 0;  // empty slots in the lists
  std::uint64_t parentVersion_ = 1, activityVersion_ = 1;
  std::vector<Behaviour*> pendingStart_;
  std::vector<Component*> pendingAwake_;
  int constructionDepth_ = 0;
  int callbackDepth_ = 0;
  int destroyDepth_ = 0;
  bool inFrame_ = false;

  struct Delayed {
    double at;
    Ref<Object> target;
    bool isComponent;
  };
  std::vector<Delayed> delayed_;
  std::vector<SceneObject*> destroyQueue_;
  std::vector<SceneObject*> subtreeScratch_;  // DestroyNow's list, kept for its room
  std::vector<Component*> componentDestroyQueue_;

  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::string activeScene_;
  std::string pendingScene_;
  long sceneLoads_ = 0;

  std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;

  std::vector<std::function<void()>> quitHooks_;
  bool quitRequested_ = false;
  bool quitDone_ = false;
};

// A component's listing in its world's registry of T: Join lists it in the world of its object
// (once), Leave or the listing's end unlists it. A member of the component it lists.
template <class T, bool Ordered = false>
class Listing {
 public:
  Listing() = default;
  Listing(const Listing&) = delete;
  Listing& operator=(const Listing&) = delete;
  ~Listing() { Leave(); }
  void Join(T* item) {
    if (world_) return;
    world_ = &item->gameObject()->world();
    item_ = item;
    world_->registry<T, Ordered>().Add(item);
  }
  void Leave() {
    if (world_) world_->registry<T, Ordered>().Remove(item_);
    world_ = nullptr;
  }

 private:
  World* world_ = nullptr;
  T* item_ = nullptr;
};

template <class Fn>
void World::Guard(const Component* where, const char* callback, Fn&& fn) {
  ++callbackDepth_;
  try {
    fn();
  } catch (const std::exception& e) {
    LogCallbackError(where, callback, e.what());
  } catch (...) {
    LogCallbackError(where, callback, "unknown error");
  }
  --callbackDepth_;
}

// Unity-style free functions on the current world.
SceneObject* Instantiate(const Template& original, const Vector3& position,
                         const Quaternion& rotation, Transform* parent = nullptr);
SceneObject* Instantiate(const Template& original, Transform* parent = nullptr);
void Destroy(SceneObject* object, float delay = 0);
void DestroyComponent(Component* component, float delay = 0);
void DontDestroyOnLoad(SceneObject* object);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return World::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
