#pragma once
// MB: the base of the game's behaviour components. It answers which game state is current,
// what the primary pointer does and how long the last frame lasted, and caches the rigid body of
// the component's object.

#include "game/Scripts/Main/enum.h"
#include "game/common.h"

namespace engine {
class RigidBody;
}

namespace crowdpull {

class MB : public Behaviour {
 public:
  Vector3 mp;          // last pointer press position in screen pixels; derived classes write it
  Ref<RigidBody> _rb;  // cache of rb()

  static bool IsStarting();
  static bool IsPlaying();
  static bool IsPause();
  static bool IsLevelCompleted();
  static bool IsGameOver();
  static bool IsSettings();
  static bool IsShifting();

  // The primary pointer is held / went down this frame / went up this frame.
  static bool IsClick();
  static bool IsDown();
  static bool IsUp();
  // The pointer's events this frame are the game's: the present press went down off every
  // control of the UI (it stays the game's until it goes up), or, between presses, the pointer
  // is not over one. Every game reader of taps and drags asks this.
  static bool PointerForGame();
  // Pointer position in screen pixels, z 0.
  static Vector3 MP();
  // Duration of the last frame in scaled seconds.
  static float DT();

  SceneObject* go() const { return gameObject(); }
  Transform* tf() const { return transform(); }
  // The rigid body of this object, fetched again whenever the cached one is empty or destroyed;
  // nullptr when the object has none.
  RigidBody* rb();
};

}  // namespace crowdpull
