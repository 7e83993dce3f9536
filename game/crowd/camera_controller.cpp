/*
 * Moves the camera rig each frame, either following or gliding to a fight view, with timed
 * routines beside it. Update tests the fight first: its first frame stores the rig's pose and the
 * goal, later frames ease toward that goal. Otherwise the follow branch runs until Victory, using
 * the offset and rotation that Start measured; deltaOffset carries OffsetZoom's shift into the
 * rigid follow.
 */
#include "game/crowd/camera_controller.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/crowd/player.h"
#include "game/crowd/player_stampede_controller.h"
#include "game/frame/field.h"

namespace crowdpull {
namespace {

// The settings the inspector shows and edits (not the state the routines keep).
const bool kFields =
    (FieldRegistry::Add<CameraController>("isSmooth", &CameraController::isSmooth),
     FieldRegistry::Add<CameraController>("smoothSpeed", &CameraController::smoothSpeed),
     FieldRegistry::Add<CameraController>("shakeDuration", &CameraController::shakeDuration),
     FieldRegistry::Add<CameraController>("shakeMagnitude", &CameraController::shakeMagnitude),
     FieldRegistry::Add<CameraController>("zoomDuration", &CameraController::zoomDuration),
     FieldRegistry::Add<CameraController>("zoomMagnitude", &CameraController::zoomMagnitude));

}  // namespace

// IsZoom is static and outlives the object, so it is cleared here; left true by a zoom that was
// cut short, it would block every later one.
void CameraController::Start() {
  IsZoom = false;
  offset = followTf ? transform()->position() - followTf->position() : Vector3();
  deltaOffset = Vector3();
  initialRot = transform()->rotation();
}

void CameraController::Update() {
  if (!IsPlaying()) return;
  Transform* rig = transform();
  const float step = Time::fixedDeltaTime();  // the physics step, although this runs per frame
  Player* crowd = Player::Instance();
  if (crowd->isFighting) {
    // The latch keeps the goal fixed at where the rig stood as the fight began; recomputing it
    // from the moving rig would push it ever further right. From x = 1 the goal is 8 when
    // fightInRight is set, else 6.
    if (!getFightPosOnce) {
      initialPos = rig->position();
      initialRot = rig->rotation();
      fightPos =
          Vector3(initialPos.x + (crowd->fightInRight ? 7.0f : 5.0f), initialPos.y, initialPos.z);
      fightRot = Quaternion::Euler(45, -15, 0);
      getFightPosOnce = true;
      return;
    }
    rig->SetPosition(Vector3::Lerp(rig->position(), fightPos, std::clamp(2 * step, 0.0f, 1.0f)));
    rig->SetRotation(Quaternion::Slerp(rig->rotation(), fightRot, 2 * step));
    return;
  }
  if (!followTf || PlayerStampedeController::Instance()->Victory) return;
  const Vector3 target = followTf->position();
  if (isSmooth) {
    // Half the crowd's sideways movement, aimed 2.5 to the right.
    const Vector3 aim = Vector3(target.x * 0.5f + 2.5f, target.y, target.z) + offset;
    // Covers a share of the remaining distance per frame: a 0.02 s step at speed 5 gives 0.1. The
    // clamp keeps a high speed from overshooting.
    rig->SetPosition(
        Vector3::Lerp(rig->position(), aim, std::clamp(step * smoothSpeed, 0.0f, 1.0f)));
  } else {
    rig->SetPosition(target + offset + deltaOffset);
  }
  // Each fight replaces the rotation from Start with the one held when it began, so the rig turns
  // back to its pre-fight view.
  rig->SetRotation(Quaternion::Slerp(rig->rotation(), initialRot, 2 * step));
  getFightPosOnce = false;
}

void CameraController::Shake() { StartCoroutine(ShakeRoutine(shakeDuration, shakeMagnitude)); }

void CameraController::Zoom(Vector3 pos) { StartCoroutine(ZoomRoutine(pos)); }

void CameraController::OffsetZoom(Vector3 pos) { StartCoroutine(OffsetZoomRoutine(pos)); }

Routine CameraController::ShakeRoutine(float duration, float magnitude) {
  float t = 0;
  while (t < duration) {
    if (Camera* cam = Camera::main()) {
      const float u = Random::Range(-1.0f, 1.0f);
      const float v = Random::Range(-1.0f, 1.0f);
      shakeOffset = transform()->rotation() * Vector3(u * magnitude, v * magnitude, 0);
      cam->transform()->SetLocalPosition(shakeOffset);
    }
    co_await NextFrame();
    t += DT();
  }
  shakeOffset = Vector3();
  if (Camera* cam = Camera::main()) cam->transform()->SetLocalPosition(Vector3());
}

Routine CameraController::ZoomRoutine(Vector3 pos) {
  Transform* rig = transform();
  // Travel time grows with distance: with the defaults of 10 units and 1 second, 25 units take 2.5
  // seconds.
  const float duration = Vector3::Distance(rig->position(), pos) / zoomMagnitude * zoomDuration;
  if (IsZoom) co_return;  // a zoom never interrupts another one
  IsZoom = true;
  const Vector3 start = rig->position();
  float t = 0;
  while (t < duration) {
    rig->SetPosition(Vector3::Lerp(start, pos, std::clamp(t / duration, 0.0f, 1.0f)));
    co_await NextFrame();
    t += DT();
  }
  // The loop ends once t reaches duration, so its last step stops short of the end; this lands the
  // rig exactly on pos.
  rig->SetPosition(pos);
  IsZoom = false;
}

Routine CameraController::OffsetZoomRoutine(Vector3 pos) {
  Transform* rig = transform();
  const float duration = Vector3::Distance(rig->position(), pos) / zoomMagnitude * zoomDuration;
  const Vector3 follow = followTf ? followTf->position() : Vector3();
  const Vector3 target = rig->position() - (offset + follow);
  float t = 0;
  while (t < duration) {
    deltaOffset = Vector3::Lerp(deltaOffset, target, std::clamp(t / duration, 0.0f, 1.0f));
    co_await NextFrame();
    t += DT();
  }
  rig->SetPosition(pos);
}

}  // namespace crowdpull
