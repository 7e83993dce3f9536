#pragma once
// VarTime<T>: a value and the engine time (scaled seconds) at which it was set.

#include <string_view>

#include "engine/core/time.h"

namespace crowdpull {

template <class T>
struct VarTime {
  T value{};
  float time = 0;

  VarTime() = default;
  VarTime(T v, float t) : value(std::move(v)), time(t) {}

  void Set(T v) {
    value = std::move(v);
    time = engine::Time::time();
  }
  void Set(T v, float t) {
    value = std::move(v);
    time = t;
  }
  // Debounced delayed assignment of obj's VarTime<T> field `name` through the game controller
  // (GameController::VarTimeSet). Defined in game/frame/game_controller.h.
  template <class C>
  void Set(C* obj, std::string_view name, T v, float t) const;
};

}  // namespace crowdpull
