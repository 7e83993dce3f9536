/*
 * Converts between world space and screen pixels, through a camera or, when it is null, by taking
 * world x and y as pixels already. Projector copies the camera's placement and lens when built, so
 * it has to be built anew once the camera changes. Its two halves can be called apart, which lets
 * a caller transform whole axes first and apply Lens per point.
 */
#include "engine/ui/ui_camera.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine::ui_camera {

const Camera* Main() { return Camera::main(); }

Ray ScreenRay(const Camera* camera, Vector2 p) {
  if (!camera) return Ray(Vector3(p.x, p.y, -100000.0f), Vector3::forward());
  return camera->ScreenPointToRay(Vector3(p.x, p.y, 0));
}

Vector3 WorldToScreen(const Camera* camera, const Vector3& world) {
  // The constant depth of 1 makes the point count as in front for callers that test z.
  if (!camera) return Vector3(world.x, world.y, 1);
  return camera->WorldToScreenPoint(world);
}

Projector::Projector(const Camera* camera) {
  if (!camera) return;
  camera_ = true;
  orthographic_ = camera->orthographic;
  inverseRotation_ = Quaternion::Inverse(camera->transform()->rotation());
  position_ = camera->transform()->position();
  orthographicSize_ = camera->orthographicSize;
  tanHalfFov_ = std::tan(camera->fieldOfView * 0.5f * mathf::kDeg2Rad);
  aspect_ = camera->aspect();
  pixelWidth_ = float(camera->pixelWidth());
  pixelHeight_ = float(camera->pixelHeight());
}

Vector3 Projector::ToCameraSpace(const Vector3& world) const {
  return camera_ ? inverseRotation_ * (world - position_) : world;
}

Vector3 Projector::ToCameraDirection(const Vector3& world) const {
  return camera_ ? inverseRotation_ * world : world;
}

// The steps of Camera::WorldToViewportPoint and ViewportToScreenPoint, in the same order.
Vector3 Projector::Lens(const Vector3& local) const {
  if (!camera_) return Vector3(local.x, local.y, 1);
  const float z = local.z;
  float halfH = orthographicSize_;
  if (!orthographic_) {
    // Keeps the divide finite on the camera plane. Negative depths go through, so callers must
    // check the returned z.
    const float depthForDivide = std::abs(z) < 1e-7f ? 1e-7f : z;
    halfH = tanHalfFov_ * depthForDivide;
  }
  const float halfW = halfH * aspect_;
  return {(local.x / halfW * 0.5f + 0.5f) * pixelWidth_,
          (local.y / halfH * 0.5f + 0.5f) * pixelHeight_, z};
}

}  // namespace engine::ui_camera
