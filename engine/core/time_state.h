#pragma once
// The clock of a world; read through the static Time facade.

namespace engine {

struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  double time = 0;
  double unscaledTime = 0;
  double fixedTime = 0;
  double realtime = 0;
  double fixedAccumulator = 0;
  long frameCount = 0;
  int targetFrameRate = -1;
  float maximumDeltaTime = 1.0f / 3.0f;
  bool inFixedStep = false;

  // The developer's hold on the clock (the inspector's pause, step and speed). It scales only the
  // game's time (deltaTime, and so the fixed steps and the waits in seconds), never the real frame
  // time, and leaves timeScale, which the game itself sets, alone. While `held`, frames take no
  // game time except the `stepFrames` next ones, one each.
  bool held = false;
  int stepFrames = 0;
  float toolScale = 1;  // 0 … 8
};

}  // namespace engine
