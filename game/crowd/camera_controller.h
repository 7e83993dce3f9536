#pragma once
// CameraController: the camera rig of "Main". While playing it follows the crowd from the offset
// it had at its first frame; during a rope fight it glides to a side view of the fighting ground
// and eases back when the fight ends. Shake, Zoom and OffsetZoom are timed routines; the game's
// feel layer starts the shake when the scene asks for it.

#include "engine/core/handle.h"
#include "game/frame/singleton.h"

namespace crowdpull {

class CameraController : public Singleton<CameraController> {
 public:
  static inline bool IsZoom = false;  // a zoom routine is running
  Ref<Transform> followTf;            // the crowd's head
  bool isSmooth = false;              // smooth follow, else rigid
  float smoothSpeed = 5;              // smooth-follow rate
  float shakeDuration = 0.5f;         // seconds
  float shakeMagnitude = 0.1f;
  float zoomDuration = 1;    // seconds per zoomMagnitude units of zoom travel
  float zoomMagnitude = 10;  // units of travel per zoomDuration
  Vector3 offset;            // rig minus followTf, taken at the first frame
  Vector3 deltaOffset;       // extra offset of the rigid follow (OffsetZoom)
  bool getFightPosOnce = false;
  Vector3 fightPos;
  Vector3 initialPos;
  Quaternion fightRot;
  Quaternion initialRot;
  // Where the running shake has put the main camera relative to the rig (zero when none runs),
  // for whatever else places the camera to keep.
  Vector3 shakeOffset;

  void Start() override;
  void Update() override;

  void Shake();
  void Zoom(Vector3 pos);
  void OffsetZoom(Vector3 pos);

 private:
  Routine ShakeRoutine(float duration, float magnitude);
  Routine ZoomRoutine(Vector3 pos);
  Routine OffsetZoomRoutine(Vector3 pos);
};

}  // namespace crowdpull
