#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

bool Listens(Component* c) {
  auto* b = dynamic_cast<Behaviour*>(c);
  return !b || b->isActiveAndEnabled();
}

// The nearest object from `from` upward with an active handler of kind I.
template <class I>
SceneObject* HandlerObject(SceneObject* from) {
  for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent())
    for (auto& c : t->gameObject()->components())
      if (dynamic_cast<I*>(c.get()) && Listens(c.get())) return t->gameObject();
  return nullptr;
}

// Calls `fn` on every active handler of kind I on the object itself, guarded.
template <class I, class Fn>
void Send(World& world, SceneObject* object, const char* what, Fn&& fn) {
  if (!object) return;
  std::vector<Ref<Component>> targets;
  for (auto& c : object->components())
    if (dynamic_cast<I*>(c.get()) && Listens(c.get())) targets.emplace_back(c.get());
  for (auto& ref : targets) {
    Component* c = ref.get();
    if (!c || !Listens(c)) continue;
    world.Guard(c, what, [&] { fn(*dynamic_cast<I*>(c)); });
  }
}

}  // namespace

EventSystem* EventSystem::current() {
  World* world = World::CurrentOrNull();
  return world ? world->GetSystem<EventSystem>() : nullptr;
}

bool EventSystem::PointerOverUI() {
  const EventSystem* es = current();
  return es && es->IsPointerOverGameObject();
}

bool EventSystem::PointerOverControl() {
  const EventSystem* es = current();
  return es && es->pointerOverControl_;
}

bool EventSystem::PointerForGame() {
  const EventSystem* es = current();
  if (!es) return true;
  switch (es->pressOwner_) {
    case PressOwner::Game:
      return true;
    case PressOwner::UI:
      return false;
    case PressOwner::None:
      break;
  }
  return !es->pointerOverControl_;
}

namespace {

// The topmost raycast target of a gathered frame under the screen point, or null.
Graphic* TopTarget(const UISystem::Frame& frame, Vector2 p) {
  for (auto it = frame.canvases.rbegin(); it != frame.canvases.rend(); ++it) {
    const Canvas& canvas = *it->canvas;
    const Camera* cam = canvas.eventCamera();
    if (!canvas.isScreenSpace() && !cam) continue;
    for (size_t k = it->end; k-- > it->begin;) {
      const UISystem::Item& item = frame.items[k];
      if (!item.takesRaycasts()) continue;
      const RectTransform* rt = item.graphic->rectTransform();
      if (rt && RectTransformUtility::RectangleContainsScreenPoint(*rt, p, cam))
        return item.graphic;
    }
  }
  return nullptr;
}

// Whether the object is part of an interactable control (a button, a field …).
bool InControl(const SceneObject* hit) {
  const Selectable* control = hit ? hit->GetComponentInParent<Selectable>() : nullptr;
  return control && control->IsInteractable();
}

}  // namespace

SceneObject* EventSystem::RaycastTop(const UISystem::Frame& frame, Vector2 p) {
  Graphic* top = TopTarget(frame, p);
  return top ? top->gameObject() : nullptr;
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
  if (selected_.get() == object) return;
  World* world = World::CurrentOrNull();
  if (!world) return;
  SceneObject* old = selected_.get();
  selected_ = object;
  Send<IDeselectHandler>(*world, old, "OnDeselect", [](IDeselectHandler& h) { h.OnDeselect(); });
  Send<ISelectHandler>(*world, object, "OnSelect", [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::UpdateHover(World& world, SceneObject* hit, const PointerEventData& e) {
  std::vector<SceneObject*> chain;
  for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
    chain.push_back(t->gameObject());
  std::vector<Ref<SceneObject>> old = std::move(hovered_);
  hovered_.clear();
  for (auto& ref : old) {
    SceneObject* o = ref.get();
    if (o && std::find(chain.begin(), chain.end(), o) == chain.end())
      Send<IPointerExitHandler>(world, o, "OnPointerExit",
                                [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  }
  for (SceneObject* o : chain) {
    const bool was = std::any_of(old.begin(), old.end(), [o](auto& r) { return r.get() == o; });
    if (!was)
      Send<IPointerEnterHandler>(world, o, "OnPointerEnter",
                                 [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
    hovered_.emplace_back(o);
  }
}

SceneObject* EventSystem::FindTarget(World& world, Vector2 pos, bool first) {
  const InputState& input = world.input();
  // A still pointer over nothing, with no press or drag going on, cannot start an event: no
  // raycast then. While something is hovered the raycast runs every frame, so that the UI
  // moving away under a still pointer still sends exit (and enter) in time.
  const bool active = first || input.pointerDown() || input.pointerUp() || pos != lastPosition_ ||
                      press_ || drag_ || !hovered_.empty();
  const bool resized =
      world.screenWidth() != laidOutWidth_ || world.screenHeight() != laidOutHeight_;
  SceneObject* hit = nullptr;
  if (active) {
    UISystem::GatherTargets(world, frame_);  // lays the canvases out for the raycast
    hit = RaycastTop(frame_, pos);
  } else if (resized) {
    // Update code that reads the UI sees the new screen size before the frame is drawn.
    UISystem::UpdateLayouts(world);
  }
  laidOutWidth_ = world.screenWidth();
  laidOutHeight_ = world.screenHeight();
  return hit;
}

void EventSystem::Press(World& world, SceneObject* hit, PointerEventData& e) {
  pressPosition_ = e.pressPosition = e.position;
  dragging_ = e.dragging = false;
  SceneObject* down = HandlerObject<IPointerDownHandler>(hit);
  click_ = HandlerObject<IPointerClickHandler>(hit);
  press_ = down ? down : click_.get();
  drag_ = HandlerObject<IDragHandler>(hit);
  e.pointerPress = press_.get();
  SetSelectedGameObject(HandlerObject<ISelectHandler>(hit));
  Send<IPointerDownHandler>(world, down, "OnPointerDown",
                            [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::Drag(World& world, PointerEventData& e) {
  if (!dragging_ && (e.position - pressPosition_).magnitude() >= float(pixelDragThreshold)) {
    dragging_ = e.dragging = true;
    // A drag taken by another object than the pressed one cancels the click.
    if (press_.get() != drag_.get()) {
      Send<IPointerUpHandler>(world, press_.get(), "OnPointerUp",
                              [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
      press_.reset();
      click_.reset();
    }
    Send<IBeginDragHandler>(world, drag_.get(), "OnBeginDrag",
                            [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
  }
  if (dragging_ && e.delta != Vector2::zero())
    Send<IDragHandler>(world, drag_.get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::Release(World& world, SceneObject* hit, const PointerEventData& e) {
  Send<IPointerUpHandler>(world, press_.get(), "OnPointerUp",
                          [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  if (click_ && HandlerObject<IPointerClickHandler>(hit) == click_.get())
    Send<IPointerClickHandler>(world, click_.get(), "OnPointerClick",
                               [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  if (dragging_)
    Send<IEndDragHandler>(world, drag_.get(), "OnEndDrag",
                          [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  press_.reset();
  click_.reset();
  drag_.reset();
  dragging_ = false;
}

void EventSystem::PreUpdate(World& world) {
  const InputState& input = world.input();
  const Vector2 pos = ToVector2(input.pointerPosition());
  const bool first = !havePosition_;
  if (first) {
    lastPosition_ = pos;
    havePosition_ = true;
  }
  SceneObject* hit = FindTarget(world, pos, first);
  // Decided once a frame, before any Update: what the UI took, the game leaves alone.
  pointerOver_ = hit != nullptr;
  pointerOverControl_ = InControl(hit);
  // The press's owner, decided as it goes down and kept through the frame it goes up in.
  if (input.pointerDown())
    pressOwner_ = pointerOverControl_ ? PressOwner::UI : PressOwner::Game;
  else if (!input.pointerHeld() && !input.pointerUp())
    pressOwner_ = PressOwner::None;

  PointerEventData e;
  e.position = pos;
  e.delta = pos - lastPosition_;
  e.pressPosition = pressPosition_;
  e.pointerEnter = hit;
  e.pointerPress = press_.get();
  e.dragging = dragging_;
  UpdateHover(world, hit, e);

  if (input.pointerDown()) {
    Press(world, hit, e);
  } else if (input.pointerHeld() && drag_) {
    Drag(world, e);
  }
  if (input.pointerUp()) Release(world, hit, e);

  if (SceneObject* sel = selected_.get())
    Send<IUpdateSelectedHandler>(world, sel, "OnUpdateSelected",
                                 [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
  lastPosition_ = pos;
}

}  // namespace engine
