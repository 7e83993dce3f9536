#pragma once
// Device vibrator. Requests go to a pluggable backend (the window layer plugs in game-controller
// rumble); without one they go nowhere, which is what a device without a vibrator does.
//
// A request is a list of durations in milliseconds that alternate between waiting and vibrating,
// starting with a wait: {0, 20} vibrates 20 ms at once, {20, 20} waits 20 ms and then vibrates
// 20 ms. It is played once.
//
// Main thread only.

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Vibrator {
 public:
  using Backend = std::function<void(const std::vector<long>& durations)>;

  // Vibrates for `milliseconds` at once: the request {0, milliseconds}. Nothing for 0 or less.
  static void Vibrate(long milliseconds);
  // Plays `pattern` once. An empty pattern does nothing; one with a negative duration is
  // refused with a warning.
  static void VibratePattern(std::vector<long> pattern);

  // The backend that plays requests; an empty function plays nothing.
  static void SetBackend(Backend backend);

  // The last request handed to the backend, whichever it is.
  static std::optional<std::vector<long>> LastRequest();

  // No backend and no last request, for tests.
  static void Reset();
};

}  // namespace engine
