#pragma once
// Frame and physics time of the current world.

namespace engine {

class Time {
 public:
  static float deltaTime();          // last frame × timeScale (the step length inside FixedUpdate)
  static float unscaledDeltaTime();  // last frame, real
  static float fixedDeltaTime();     // physics step length, 0.02 s by default
  static void SetFixedDeltaTime(float seconds);
  static float timeScale();
  static void SetTimeScale(float scale);
  static float time();          // scaled seconds since start
  static float unscaledTime();  // real seconds since start
  static float fixedTime();
  static float realtimeSinceStartup();
  static long frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static float maximumDeltaTime();
  static bool inFixedTimeStep();
};

}  // namespace engine
