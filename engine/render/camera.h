#pragma once
// Camera: looks along its object's +z (left-handed world, y up). Screen points are in pixels with
// the origin bottom-left; their z is the distance in front of the camera in world units.
// Viewport points are the same in 0..1. The screen is World::screenWidth() × screenHeight().

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera final : public Behaviour {
 public:
  Camera();
  ~Camera() override;

  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height in world units
  Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0};
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  float depth = -1;  // cameras draw in rising depth

  // The first enabled camera on an active object tagged "MainCamera", or null.
  static Camera* main();
  // Every enabled camera on an active object of the current world, in rising depth.
  static std::vector<Camera*> allCameras();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // A ray from the near plane through the point (perspective: away from the camera's position).
  Ray ViewportPointToRay(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector3& screen) const;

 protected:
  void OnAddedToObject() override;

 private:
  Listing<Camera, true> listing_;  // in its world's camera registry
};

}  // namespace engine
