#pragma once
// The camera seam of the UI: screen-space canvases live in screen pixels (no camera), world-space
// canvases are seen through a camera.

#include "engine/math/math.h"

namespace engine {

class Camera;

namespace ui_camera {

// The main camera, or null when the scene has none.
const Camera* Main();
// The ray under a screen point: with no camera, straight along +z through screen pixel space.
Ray ScreenRay(const Camera* camera, Vector2 screenPoint);
// Screen pixels (origin bottom-left) and, in z, the distance in front of the camera (negative
// behind it). With no camera the world point is already in screen pixels.
Vector3 WorldToScreen(const Camera* camera, const Vector3& world);

// WorldToScreen for many points through one camera: the camera's placement and lens are read
// once, so projecting a point is a rotation and a divide. Same results as WorldToScreen.
class Projector {
 public:
  explicit Projector(const Camera* camera);
  Vector3 operator()(const Vector3& world) const { return Lens(ToCameraSpace(world)); }
  // The two halves: world to camera space (a rigid motion), then camera space to the screen.
  Vector3 ToCameraSpace(const Vector3& world) const;
  Vector3 ToCameraDirection(const Vector3& world) const;
  Vector3 Lens(const Vector3& cameraSpace) const;

 private:
  bool camera_ = false;
  bool orthographic_ = false;
  Quaternion inverseRotation_;
  Vector3 position_;
  float orthographicSize_ = 0, tanHalfFov_ = 0, aspect_ = 1;
  float pixelWidth_ = 1, pixelHeight_ = 1;
};

}  // namespace ui_camera
}  // namespace engine
