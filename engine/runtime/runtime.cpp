#include "engine/runtime/runtime.h"

#include "engine/storage/player_prefs.h"

#if CROWDPULL_HAS_ENGINE_PHYSICS && __has_include("engine/physics/physics_world.h")
#define CROWDPULL_RUNTIME_PHYSICS 1
#include "engine/physics/physics_world.h"
#endif
#if CROWDPULL_HAS_ENGINE_ANIMATION && __has_include("engine/animation/animation_system.h")
#define CROWDPULL_RUNTIME_ANIMATION 1
#include "engine/animation/animation_system.h"
#endif

namespace engine {
namespace {

// Writes changed settings at the end of every frame, so a crash loses at most one frame of them.
class PrefsFlushSystem final : public EngineSystem {
 public:
  void EndFrame(World&) override { PlayerPrefs::OnEndOfFrame(); }
};

}  // namespace

void InstallStandardSystems(World& world) {
#if CROWDPULL_RUNTIME_PHYSICS
  world.System<PhysicsWorld>();
#endif
#if CROWDPULL_RUNTIME_ANIMATION
  world.System<AnimationSystem>();
#endif
  world.System<PrefsFlushSystem>();
  world.AddQuitHook([] { PlayerPrefs::OnQuit(); });
}

}  // namespace engine
