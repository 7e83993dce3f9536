#pragma once
// RunEvents: tells whoever listens (the app's headless report, tests, benchmarks) that a run of a
// level has finished. The game controller raises it once per run.

#include <functional>
#include <utility>

#include "engine/core/world.h"

namespace crowdpull {

struct RunResult {
  int level = 0;
  bool completed = false;
  int score = 0;
  int men = 0;
  int power = 0;
  int fightsWon = 0;
};

// The listener belongs to a world: the one the run is played in.
class RunEvents {
 public:
  using Listener = std::function<void(const RunResult&)>;
  static void SetListener(engine::World& world, Listener listener) {
    world.ctx<Slot>().listener = std::move(listener);
  }
  // The current world's listener; clearing it without a world does nothing.
  static void SetListener(Listener listener) {
    if (!listener && !engine::World::CurrentOrNull()) return;
    SetListener(engine::World::Current(), std::move(listener));
  }
  // Tells the current world's listener.
  static void Finished(const RunResult& result) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return;
    if (const Listener& listener = world->ctx<Slot>().listener) listener(result);
  }

 private:
  struct Slot {
    Listener listener;
  };
};

}  // namespace crowdpull
