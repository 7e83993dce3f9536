#pragma once
// Canvas: the root of a UI tree. Screen-space canvases cover the screen; their root RectTransform
// is made the size of the screen divided by the scale factor and placed so that one world unit is
// one screen pixel. World-space canvases keep the placement of their Transform and are drawn
// projected through the main camera (or their own `worldCamera`).
//
// An enabled canvas on an active object is listed in its world's canvas registry (see
// enabledCanvases), so the UI systems
// never walk the scene to find canvases and a disabled or inactive canvas costs nothing.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/math/math.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
 public:
  // ScreenSpaceCamera is drawn like the overlay (over the 3-D scene, in screen pixels).
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;  // higher draws on top and is hit first; clamped to 0..999 when drawn
  // World-space canvases only: the camera they are seen through (null: the main camera), and
  // whether the canvas turns to face that camera every frame before it is drawn.
  const Camera* worldCamera = nullptr;
  bool faceCamera = false;

  // Canvas units to screen pixels for screen-space canvases (set by a CanvasScaler when there is
  // one); world-space canvases use their Transform's scale instead.
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float f) { scaleFactor_ = f > 0 ? f : 1; }

  bool isRootCanvas() const;
  bool isScreenSpace() const { return renderMode != RenderMode::WorldSpace; }
  // Null for screen-space canvases; the camera that sees a world-space canvas.
  const Camera* eventCamera() const;
  // The root canvas above (or on) an object, or null.
  static Canvas* Of(const SceneObject* object);
  RectTransform* rectTransform() const;

  // Sizes and places the root and lays the tree out. The UI system runs it every frame.
  void UpdateLayout(int screenWidth, int screenHeight);

  // Every enabled canvas on an active object of `world`, in no particular order.
  static const std::vector<Canvas*>& enabledCanvases(World& world);

  ~Canvas() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float scaleFactor_ = 1;
  Listing<Canvas> listing_;  // while enabled: in its world's canvas registry
};

// CanvasScaler: sets the scale factor of a screen-space canvas from the screen size.
class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;                  // ConstantPixelSize
  Vector2 referenceResolution{800, 600};  // ScaleWithScreenSize
  // Used instead of referenceResolution on a screen wider than tall, so a layout can keep its
  // size on a turned phone or a desktop window; zero: referenceResolution on every screen.
  Vector2 landscapeReferenceResolution{0, 0};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // 0 = match width, 1 = match height

  // The factor for a screen of this size: with MatchWidthOrHeight the width and height ratios
  // are blended in log space, 2^lerp(log2(w/rw), log2(h/rh), match); Expand takes the smaller
  // ratio, Shrink the larger.
  float ComputeScaleFactor(float screenWidth, float screenHeight) const;
};

// CanvasGroup: fades and disables a whole subtree.
class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;             // multiplies the alpha of every graphic below
  bool interactable = true;    // false makes every Selectable below non-interactable
  bool blocksRaycasts = true;  // false lets pointer events pass through the subtree
  bool ignoreParentGroups = false;
};

}  // namespace engine
