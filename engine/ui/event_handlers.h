#pragma once
// Pointer event interfaces. A component on a UI object (or on one of its ancestors) that
// implements one of them receives that event when the object is the topmost raycast target
// under the pointer. Handlers on disabled behaviours or inactive objects are skipped.

#include "engine/math/math.h"

namespace engine {

class SceneObject;

struct PointerEventData {
  Vector2 position;                     // screen pixels, origin bottom-left
  Vector2 delta;                        // movement since the last frame
  Vector2 pressPosition;                // where the pointer went down
  int button = 0;                       // 0: the primary pointer
  SceneObject* pointerEnter = nullptr;  // topmost target under the pointer, if any
  SceneObject* pointerPress = nullptr;  // the object that took the press, if any
  bool dragging = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& e) = 0;
};
// Selection: the selected object is the one last pressed that has a select handler.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};
// Called every frame on the selected object (input fields read typed text here).
class IUpdateSelectedHandler {
 public:
  virtual ~IUpdateSelectedHandler() = default;
  virtual void OnUpdateSelected() = 0;
};

}  // namespace engine
