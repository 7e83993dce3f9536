/*
 * Converts points between world, viewport and screen space, builds the view and projection
 * matrices, and looks up the cameras of the current world. A camera joins its world's registry
 * when it is added to an object, and the static lookups scan that registry on each call. Screen
 * conversions are routed through viewport space, so the projection arithmetic sits in one pair of
 * inverse functions. Sizes are read from the world on each call, so nothing here needs refreshing
 * after a resize.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

Camera::Camera() = default;
Camera::~Camera() = default;

void Camera::OnAddedToObject() { listing_.Join(this); }

namespace {
bool Usable(const Camera* c) { return c->enabled() && c->gameObject()->activeInHierarchy(); }
}  // namespace

// The first match in registry order wins; depth plays no part in the choice.
Camera* Camera::main() {
  World* w = World::CurrentOrNull();
  if (!w) return nullptr;
  for (Camera* c : w->registry<Camera, true>().all())
    if (Usable(c) && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> found;
  World* w = World::CurrentOrNull();
  if (!w) return found;
  for (Camera* c : w->registry<Camera, true>().all())
    if (Usable(c)) found.push_back(c);
  // The stable sort keeps cameras of equal depth in registry order, so their drawing order does
  // not flicker between calls.
  std::stable_sort(found.begin(), found.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return found;
}

// The minimum of 1 keeps aspect() and the divisions in ScreenToViewportPoint finite when the
// screen has no size or there is no world.
int Camera::pixelWidth() const {
  const World* w = gameObject() ? &gameObject()->world() : World::CurrentOrNull();
  return w ? std::max(1, w->screenWidth()) : 1;
}

int Camera::pixelHeight() const {
  const World* w = gameObject() ? &gameObject()->world() : World::CurrentOrNull();
  return w ? std::max(1, w->screenHeight()) : 1;
}

float Camera::aspect() const { return float(pixelWidth()) / float(pixelHeight()); }

Matrix4x4 Camera::worldToCameraMatrix() const {
  return Matrix4x4::View(transform()->position(), transform()->rotation());
}

Matrix4x4 Camera::projectionMatrix() const {
  if (orthographic) {
    // With size 5 on a 200 × 100 screen, h is 5 and w is 10, a view 20 units wide and 10 high.
    const float h = orthographicSize, w = orthographicSize * aspect();
    return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

// Scales camera-space x and y by the half extents of the view at that depth. With a 90 degree
// field of view and z = 10, halfH is 10, so a local y of 5 gives 0.75. Behind a perspective camera
// halfH turns negative and mirrors x and y, so check z > 0 before using them.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  // Camera space: left-handed, +z in front.
  const Vector3 local =
      Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
  const float z = local.z;
  float halfH = orthographicSize;
  if (!orthographic) {
    // Points on the camera plane have no projection; keep the result finite.
    const float depthForDivide = std::abs(z) < 1e-7f ? 1e-7f : z;
    halfH = std::tan(fieldOfView * 0.5f * mathf::kDeg2Rad) * depthForDivide;
  }
  const float halfW = halfH * aspect();
  return {local.x / halfW * 0.5f + 0.5f, local.y / halfH * 0.5f + 0.5f, z};
}

// Undoes WorldToViewportPoint: at 90 degrees, y = 0.75 and z = 10 give (1.5 - 1) * 10 = 5. The z
// is measured along the camera's forward axis, not along the ray. In perspective, z = 0 collapses
// every x and y onto the camera's position.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const float z = viewport.z;
  const float halfH =
      orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * mathf::kDeg2Rad) * z;
  const float halfW = halfH * aspect();
  const Vector3 local{(viewport.x * 2 - 1) * halfW, (viewport.y * 2 - 1) * halfH, z};
  return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  return {s.x / float(pixelWidth()), s.y / float(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  return {v.x * float(pixelWidth()), v.y * float(pixelHeight()), v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// The z passed in is ignored. Orthographic rays are parallel, while perspective rays fan out from
// the camera's position, which needs a nonzero nearClipPlane to give a direction.
Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  if (orthographic) return Ray(nearPoint, transform()->forward());
  return Ray(nearPoint, nearPoint - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
