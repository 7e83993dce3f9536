#pragma once
// EventSystem: turns the primary pointer into UI events. It is an engine system: every frame, in
// its PreUpdate hook (after input and the fixed steps, before any behaviour's Update), it lays
// the canvases out, finds the topmost raycast target under the pointer and delivers pointer
// down / up / click, enter / exit and begin-drag / drag / end-drag to the handlers on that object
// or its nearest ancestor that has one.
//
// One owner per press. A press belongs, from the frame it goes down to the frame it goes up
// (both included), to the first of these that takes it where it went down, whatever the
// pointer passes over or is released on:
//   1. the overlay over the window (the editor's inspector): a press on one of its windows is
//      kept from the world altogether, so the world sees none of it (see engine/inspector);
//   2. the UI: an interactable control (a button, a field …) under the pointer;
//   3. the game: anything else.
// pressOwner() says whose the present press is; PointerForGame() is the question every game
// reader of taps and drags asks. Between presses (nothing held), the pointer is the game's unless
// it is over a control, as decided in this frame's pass (PointerOverControl()).
//
// The raycast runs only in frames where it can matter: the pointer went down, moved or went up,
// something is pressed or dragged, or something is hovered (so that exit follows when the UI
// moves away under a still pointer).
//
// Topmost: canvases by sortingOrder (higher first; screen-space over world-space, nearer
// world-space canvases first), then hierarchy order inside a canvas (later siblings on top).

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/system.h"
#include "engine/math/math.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_system.h"

namespace engine {

class Graphic;
class SceneObject;

class EventSystem : public EngineSystem {
 public:
  // Whose the present press is; None between presses. (An overlay's presses never reach here.)
  enum class PressOwner { None, UI, Game };

  // The current world's event system (null in a world without the standard systems).
  static EventSystem* current();
  // True when the pointer is over a UI raycast target (false without an event system).
  static bool PointerOverUI();
  // True when the topmost target under the pointer is part of an interactable control (a
  // button, a field …): a tap there belongs to the control, not to whatever lies behind. Decided
  // in this frame's PreUpdate, like PointerOverUI.
  static bool PointerOverControl();
  // Whether this frame's pointer events are the game's: a press the game owns, or no press and
  // the pointer not over a control (true without an event system).
  static bool PointerForGame();
  PressOwner pressOwner() const { return pressOwner_; }

  int pixelDragThreshold = 10;  // pixels the pointer moves before a drag begins

  bool IsPointerOverGameObject() const { return pointerOver_; }
  SceneObject* currentSelectedGameObject() const { return selected_.get(); }
  // Selects an object (null deselects), sending deselect and select to the handlers.
  void SetSelectedGameObject(SceneObject* object);

  void PreUpdate(World& world) override;

 private:
  static SceneObject* RaycastTop(const UISystem::Frame& frame, Vector2 screenPoint);
  // The frame's steps: the target under the pointer (laying the canvases out when needed),
  // hover, then press, drag or release.
  SceneObject* FindTarget(World& world, Vector2 pos, bool first);
  void UpdateHover(World& world, SceneObject* hit, const PointerEventData& e);
  void Press(World& world, SceneObject* hit, PointerEventData& e);
  void Drag(World& world, PointerEventData& e);
  void Release(World& world, SceneObject* hit, const PointerEventData& e);

  UISystem::Frame frame_;  // this frame's canvases, reused to keep its storage
  int laidOutWidth_ = -1, laidOutHeight_ = -1;

  bool pointerOver_ = false;
  bool pointerOverControl_ = false;
  PressOwner pressOwner_ = PressOwner::None;
  Vector2 lastPosition_;
  bool havePosition_ = false;
  Vector2 pressPosition_;
  Ref<SceneObject> press_, click_, drag_, selected_;
  bool dragging_ = false;
  std::vector<Ref<SceneObject>> hovered_;
};

}  // namespace engine
