#pragma once
// EngineSystem: a module that takes part in the frame loop (physics, animation, rendering …).
// The world calls its hooks at fixed points of every frame (see world.h), calling the systems in
// the order they were installed: the standard ones by InstallStandardSystems, in pipeline order.

namespace engine {

class World;
class SceneObject;
class Component;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Every frame after the fixed steps, just before the behaviours' Update (input handling such
  // as UI pointer events, so that Update already sees what the UI took).
  virtual void PreUpdate(World& /*world*/) {}
  // After the behaviours' FixedUpdate, once per physics step.
  virtual void FixedStep(World& /*world*/, float /*dt*/) {}
  // After timed routines, before LateUpdate.
  virtual void Animate(World& /*world*/, float /*dt*/) {}
  // After LateUpdate: draw the frame (the OnGUI pass follows).
  virtual void Render(World& /*world*/) {}
  // After the OnGUI pass, for the overlay and presenting the frame.
  virtual void PostGui(World& /*world*/) {}
  // After destroys and scene loads at the very end of a frame.
  virtual void EndFrame(World& /*world*/) {}
  // A component is about to be freed.
  virtual void OnComponentDestroyed(Component& /*component*/) {}
};

}  // namespace engine
