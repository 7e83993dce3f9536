#pragma once
// Selectable: the base of the interactive controls. It tracks hover, press and selection and
// tints its target graphic accordingly (through Graphic::tintColor, fading over fadeDuration of
// real time, so the tint also works while the game is paused).

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class Graphic;

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // The graphic the tint applies to; the Graphic on the same object when left empty.
  Ref<Graphic> targetGraphic;

  // Interactable and not inside a CanvasGroup that turns interaction off.
  bool IsInteractable() const;
  State currentState() const;
  bool isPointerInside() const { return inside_; }
  bool isPointerDown() const { return down_; }
  bool hasSelection() const { return selected_; }
  void Select();

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;

 private:
  Color TargetTint() const;
  bool inside_ = false, down_ = false, selected_ = false;
  bool tintStarted_ = false;
};

}  // namespace engine
