/*
 * Copies the main camera's rotation each frame and skips frames without one.
 */
#include "game/frame/cam_rot.h"

#include "engine/render/camera.h"

namespace crowdpull {

void CamRot::Update() {
  if (Camera* cam = Camera::main()) transform()->SetRotation(cam->transform()->rotation());
}

}  // namespace crowdpull
