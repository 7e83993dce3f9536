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

}  // namespace ui_camera
}  // namespace engine
