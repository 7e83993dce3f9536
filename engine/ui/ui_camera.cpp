#include "engine/ui/ui_camera.h"

#include "engine/render/camera.h"

namespace engine::ui_camera {

const Camera* Main() { return Camera::main(); }

Ray ScreenRay(const Camera* camera, Vector2 p) {
  if (!camera) return Ray(Vector3(p.x, p.y, -100000.0f), Vector3::forward());
  return camera->ScreenPointToRay(Vector3(p.x, p.y, 0));
}

Vector3 WorldToScreen(const Camera* camera, const Vector3& world) {
  if (!camera) return Vector3(world.x, world.y, 1);
  return camera->WorldToScreenPoint(world);
}

}  // namespace engine::ui_camera
