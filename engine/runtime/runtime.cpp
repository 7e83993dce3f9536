#include "engine/runtime/runtime.h"

#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/gl/gl_renderer.h"
#include "engine/gui/gui_system.h"
#include "engine/physics/physics_world.h"
#include "engine/render/debug_lines.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// Writes changed settings at the end of frames, so a crash loses at most a moment of them.
class PrefsFlushSystem final : public EngineSystem {
 public:
  void EndFrame(World&) override { PlayerPrefs::OnEndOfFrame(); }
};

}  // namespace

// The frame (World::Step) runs: input, time, pending Start calls, then per fixed step the
// behaviours' FixedUpdate and the FixedStep hooks; the PreUpdate hooks; Update; timed routines;
// the Animate hooks; LateUpdate; the Render hooks; OnGUI; the PostGui hooks; destroys and a
// requested scene load; the EndFrame hooks. Each hook calls the systems in the order below.
void InstallStandardSystems(World& world) {
  world.AddSystem<PhysicsWorld>();      // FixedStep: bodies move, trigger enter / exit delivered
  world.AddSystem<EventSystem>();       // PreUpdate: UI pointer events; whether the UI took it
  world.AddSystem<AnimationSystem>();   // Animate: animators advance, state enter / exit hooks
  world.AddSystem<TrailSystem>();       // Render: trails take their new points
  world.AddSystem<ParticleUpdate>();    // Render: particles age and move
  world.AddSystem<UISystem>();          // Render: canvases laid out and drawn into the overlay
  world.AddSystem<GuiSystem>();         // Render: opens the OnGUI pass; PostGui: closes it
  world.AddSystem<gl::GlRenderer>();    // PostGui: draws the frame, when a window presents it
  world.AddSystem<DebugLineSystem>();   // EndFrame: lines whose time is up go
  world.AddSystem<OverlaySystem>();     // EndFrame: the overlay layers are emptied
  world.AddSystem<AudioSystem>();       // EndFrame: the listener moves, sources' changes are heard
  world.AddSystem<PrefsFlushSystem>();  // EndFrame: changed settings are written
  world.AddQuitHook([] { PlayerPrefs::OnQuit(); });
}

}  // namespace engine
