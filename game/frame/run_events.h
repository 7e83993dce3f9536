#pragma once
// RunEvents: tells whoever listens (the app's headless report, tests, benchmarks) that a run of a
// level has finished. The game controller raises it once per run.

#include <functional>

namespace crowdpull {

struct RunResult {
  int level = 0;
  bool completed = false;
  int score = 0;
  int men = 0;
  int power = 0;
  int fightsWon = 0;
};

class RunEvents {
 public:
  using Listener = std::function<void(const RunResult&)>;
  static void SetListener(Listener listener) { listener_() = std::move(listener); }
  static void Finished(const RunResult& result) {
    if (listener_()) listener_()(result);
  }

 private:
  static Listener& listener_() {
    static Listener listener;
    return listener;
  }
};

}  // namespace crowdpull
