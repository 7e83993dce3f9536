#pragma once
// RectTransform: the layout rectangle of a UI object. It sits next to the object's Transform and
// places it inside the parent's rectangle by anchors (fractions of the parent rectangle), a pivot
// (fraction of its own rectangle) and an anchored position and size delta (canvas units).
//
// The layout writes the object's Transform local position (x, y; z stays), so that the world
// position of a UI object is meaningful: for a screen-space canvas one world unit is one screen
// pixel. An object whose parent has no RectTransform (a canvas root, a world-space label under a
// character) is a layout root: its Transform is left as it is.
//
// rect() is cached: it is computed again only when this rectangle's fields changed (the setters
// mark it) or the parent's rectangle took another value (or another parent took its place), so
// a frame's layout costs a walk that compares, not one that recomputes every rectangle.

#include <array>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

class Camera;

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  RectTransform();
  ~RectTransform() override;

  // Fields with their defaults.
  const Vector2& anchorMin() const { return anchorMin_; }        // (0.5, 0.5)
  const Vector2& anchorMax() const { return anchorMax_; }        // (0.5, 0.5)
  const Vector2& pivot() const { return pivot_; }                // (0.5, 0.5)
  const Vector2& anchoredPosition() const { return anchored_; }  // (0, 0)
  const Vector2& sizeDelta() const { return sizeDelta_; }        // (100, 100)
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  // Edges relative to the anchors: offsetMin = lower-left corner − lower-left anchor point.
  Vector2 offsetMin() const { return anchored_ - Vector2::Scale(sizeDelta_, pivot_); }
  Vector2 offsetMax() const {
    return anchored_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
  }
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  // Anchors to the parent's corners with zero offsets: fills the parent.
  void Stretch();

  // The rectangle in local space, relative to the pivot.
  Rect rect() const;
  // The parent rectangle the anchors refer to: the parent RectTransform's rect(); empty for a
  // root, whose size is its sizeDelta (a canvas makes its root the size of the screen).
  Rect parentRect() const;
  RectTransform* parentRectTransform() const;

  // Keeps the anchors and sets the size along one axis.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Corners in world space: lower-left, upper-left, upper-right, lower-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  std::array<Vector3, 4> GetLocalCorners() const;

  // Writes the anchored placement into the Transform's local position (x, y) and does the same
  // for the subtree. The UI system runs it each frame for the canvases it draws; setters run it for
  // their own subtree at once.
  void ApplyLayout();

 private:
  // The rect, given that `parent` (this one's parent RectTransform, or null) is up to date.
  const Rect& RectUnder(const RectTransform* parent) const;
  void MarkChanged();
  void ApplyOwn(const RectTransform* parent);
  void ApplyTree(const RectTransform* parent);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchored_{0, 0};
  Vector2 sizeDelta_{100, 100};

  // Cache of rect(): `stamp_` changes whenever `rect_` takes a new value, so a child knows its
  // own cache is stale when the parent's stamp differs from the one it computed with.
  mutable Rect rect_;
  mutable bool dirty_ = true;
  mutable unsigned long long stamp_ = 0;
  mutable const RectTransform* rectParent_ = nullptr;
  mutable unsigned long long rectParentStamp_ = 0;
  // Cache of parentRectTransform(): valid while the parent Transform is the same and no
  // RectTransform was made or freed since (the epoch counts both).
  mutable const Transform* lookupParent_ = nullptr;
  mutable RectTransform* lookupResult_ = nullptr;
  mutable unsigned long long lookupEpoch_ = 0;
};

// Screen-space helpers. `camera` is the camera of a world-space canvas; null means a
// screen-space overlay canvas, whose world space is screen pixels.
class RectTransformUtility {
 public:
  // The point of the rectangle's plane under the screen point, in the rectangle's local space
  // (relative to its pivot). False when the plane is parallel to the view or behind the camera.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                           const Camera* camera = nullptr);
  // The camera a canvas object is seen through: null for screen-space canvases, the canvas
  // camera or the main camera for world-space ones.
  static const Camera* EventCamera(const RectTransform& rect);
  static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
};

}  // namespace engine
