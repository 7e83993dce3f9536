// World: construction, the current world, callback errors, quit and the free functions.

#include "engine/core/world.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace engine {

World* World::current_ = nullptr;

// Worlds nest like a stack: each remembers the one it displaced and the destructor puts that one
// back, so they must be destroyed in reverse order of creation.
World::World() : previous_(current_) { current_ = this; }

World::~World() {
  // Routines first (their frames may hold handles), then the objects, then the systems that
  // objects' components may still talk to while they go.
  routines_.Clear();
  // Systems hear of every component before any object is freed, so each reference they are handed
  // here is still whole. Compaction may not have run, hence the check for null slots.
  for (auto& object : objects_)
    if (object)
      for (auto& c : object->components_)
        ForEachSystem([&](EngineSystem& system) { system.OnComponentDestroyed(*c); });
  // These lists hold plain pointers to what objects_ owns, so they are emptied before it frees
  // anything.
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

namespace {

// The demangled name is allocated with malloc, so it is copied into the string and then freed.
// When demangling fails the raw type name is used, and freeing null does nothing.
std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string readable = status == 0 && name ? name : type.name();
  std::free(name);
  return readable;
}

}  // namespace

void World::MissingSystem(const std::type_info& type) {
  throw EngineError("this world has no " + TypeName(type) +
                    ": systems are installed (engine::InstallStandardSystems), not added by use");
}

// AddSystem calls this before it builds or stores anything, so a refusal leaves the pipeline as it
// was.
void World::CheckCanAddSystem(const std::type_info& type, bool installed) const {
  if (installed) throw EngineError(TypeName(type) + " is installed in this world already");
  if (inFrame_) throw EngineError("systems cannot be installed while a frame runs");
}

void World::SetScreenSize(int width, int height) {
  // Neither side can fall below one pixel: 0 by 600 is kept as 1 by 600.
  screenWidth_ = std::max(1, width);
  screenHeight_ = std::max(1, height);
}

void World::LogCallbackError(const Component* where, const char* callback, const char* message) {
  std::string at = callback;
  // With a live component the place reads like "Type.OnApplicationQuit on 'name'"; otherwise the
  // callback's name stands alone.
  if (where && where->alive())
    at = where->TypeName() + "." + callback + " on '" + where->name() + "'";
  Debug::LogException(message, at);
}

// ---------------------------------------------------------------------------------------------
// Quit

void World::AddQuitHook(std::function<void()> hook) { quitHooks_.push_back(std::move(hook)); }

void World::Quit() {
  if (quitDone_) return;
  // Set before any callback runs, so a Quit called from inside one returns at once.
  quitDone_ = true;
  quitRequested_ = true;
  // Walks a copy, because a callback that creates behaviours could reallocate the list. Guard logs
  // whatever one raises and lets the rest still be told.
  for (Behaviour* b : std::vector<Behaviour*>(behaviours_))
    if (b && b->awoken_) Guard(b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
  for (auto& hook : quitHooks_) hook();
}

// ---------------------------------------------------------------------------------------------

SceneObject* Instantiate(const Template& original, const Vector3& position,
                         const Quaternion& rotation, Transform* parent) {
  // Current() raises EngineError when no world is running, so this and the functions below need
  // one.
  return World::Current().Instantiate(original, position, rotation, parent);
}
SceneObject* Instantiate(const Template& original, Transform* parent) {
  return World::Current().Instantiate(original, parent);
}
void Destroy(SceneObject* object, float delay) { World::Current().Destroy(object, delay); }
void DestroyComponent(Component* component, float delay) {
  World::Current().DestroyComponent(component, delay);
}
void DontDestroyOnLoad(SceneObject* object) { World::Current().DontDestroyOnLoad(object); }

}  // namespace engine
