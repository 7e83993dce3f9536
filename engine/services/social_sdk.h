#pragma once
// Social platform SDK, local implementation. There is no remote platform: Init succeeds at once.
//
// Main thread only.

#include <functional>

namespace engine {

class SocialSdk {
 public:
  static bool IsInitialized();

  // Initialises the SDK and calls `onInitComplete` before returning. `onVisibilityChanged` is
  // kept and called by NotifyVisibility with whether the game is shown. Calling Init again
  // replaces the visibility callback and calls the new completion callback. Either may be empty.
  static void Init(std::function<void()> onInitComplete,
                   std::function<void(bool isGameShown)> onVisibilityChanged);

  // Tells the game that the platform showed or hid it (the window layer calls this when the
  // window is minimised or restored).
  static void NotifyVisibility(bool isGameShown);

  // Reports an app activation; before Init it is refused with a warning and not counted.
  static void ActivateApp();
  static int ActivationCount();

  // Back to the uninitialised state, callbacks and count dropped, for tests.
  static void Reset();
};

}  // namespace engine
