#include "engine/runtime/runtime.h"

#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/physics_world.h"
#include "engine/storage/player_prefs.h"

namespace engine {
namespace {

// Writes changed settings at the end of frames, so a crash loses at most a moment of them.
class PrefsFlushSystem final : public EngineSystem {
 public:
  void EndFrame(World&) override { PlayerPrefs::OnEndOfFrame(); }
};

}  // namespace

void InstallStandardSystems(World& world) {
  world.System<PhysicsWorld>();
  world.System<AnimationSystem>();
  world.System<AudioSystem>();  // silent until the window layer gives it a device
  world.System<PrefsFlushSystem>();
  world.AddQuitHook([] { PlayerPrefs::OnQuit(); });
}

}  // namespace engine
