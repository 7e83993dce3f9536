/*
 * Fits a canvas's UI tree to the screen and finds the canvas and camera that serve an object.
 * UpdateLayout takes the screen size in pixels, gets a factor from an enabled CanvasScaler on the
 * same object, sizes and places the root with it, then lays out the tree. Awake runs that pass
 * once, while enabling and disabling keep the world's canvas registry current.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/draw_list_2d.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_system.h"

namespace engine {

const std::vector<Canvas*>& Canvas::enabledCanvases(World& world) {
  return world.registry<Canvas>().all();
}

Canvas::~Canvas() = default;

void Canvas::OnEnable() { listing_.Join(this); }

void Canvas::OnDisable() { listing_.Leave(); }

void Canvas::Awake() {
  // Must come before UpdateLayout, which returns at once without a RectTransform.
  if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
  World& world = gameObject()->world();
  // Size the root at once, so layout done before the first frame already sees the screen.
  UpdateLayout(world.screenWidth(), world.screenHeight());
}

RectTransform* Canvas::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::Of(const SceneObject* object) {
  Canvas* found = nullptr;
  // Goes on past the first match, so with nested canvases the outermost one wins.
  for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
  return found;
}

const Camera* Canvas::eventCamera() const {
  if (isScreenSpace()) return nullptr;
  return worldCamera ? worldCamera : ui_camera::Main();
}

void Canvas::UpdateLayout(int screenWidth, int screenHeight) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  if (isScreenSpace() && isRootCanvas()) {
    // Runs before the factor is read below; without an enabled scaler the last stored factor
    // stays.
    if (auto* scaler = gameObject()->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
      SetScaleFactor(scaler->ComputeScaleFactor(float(screenWidth), float(screenHeight)));
    const float s = scaleFactor_;
    // SetScaleFactor stores only positive values, so the division holds: 1600x1200 at factor 2
    // gives 800x600 units, scaled back to 1600x1200 pixels below.
    const Vector2 size(screenWidth / s, screenHeight / s);
    if (rt->sizeDelta() != size || rt->pivot() != Vector2(0.5f, 0.5f)) {
      rt->SetPivot({0.5f, 0.5f});
      rt->SetSizeDelta(size);
    }
    Transform* t = transform();
    t->SetPosition(Vector3(screenWidth * 0.5f, screenHeight * 0.5f, 0));
    t->SetRotation(Quaternion::identity());
    t->SetLocalScale(Vector3(s, s, s));
  }
  // Nested and world-space canvases come straight here, their placement untouched.
  rt->ApplyLayout();
}

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  const bool landscape = screenWidth > screenHeight && landscapeReferenceResolution.x > 0 &&
                         landscapeReferenceResolution.y > 0;
  const Vector2 reference = landscape ? landscapeReferenceResolution : referenceResolution;
  // Keeps zero or negative sizes out of the divisions and logarithms below.
  if (reference.x <= 0 || reference.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
  const float rw = screenWidth / reference.x;
  const float rh = screenHeight / reference.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(rw, rh);
    case ScreenMatchMode::Shrink:
      return std::max(rw, rh);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
      const float t = mathf::Clamp01(matchWidthOrHeight);
      // With ratios 2 and 0.5 and match 0.5, the logs 1 and -1 blend to 0, giving factor 1; a
      // plain average would give 1.25.
      return std::pow(2.0f, mathf::Lerp(std::log2(rw), std::log2(rh), t));
    }
  }
}

}  // namespace engine
