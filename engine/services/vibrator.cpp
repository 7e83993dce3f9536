/*
 * Turns both kinds of request into one list of durations and passes it through Play, which records
 * it and calls the backend. Requests refused beforehand never reach Play, so the last request
 * stays as it was.
 */
#include "engine/services/vibrator.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

struct VibratorState {
  Vibrator::Backend backend;
  std::optional<std::vector<long>> lastRequest;
};

VibratorState& State() {
  static VibratorState state;
  return state;
}

void Play(std::vector<long> durations) {
  VibratorState& state = State();
  // Recorded before the call and even without a backend, so LastRequest works with nothing plugged
  // in.
  state.lastRequest = durations;
  const Vibrator::Backend backend = state.backend;  // it may replace itself
  if (backend) backend(durations);
}

}  // namespace

void Vibrator::Vibrate(long milliseconds) {
  if (milliseconds <= 0) return;
  Play({0, milliseconds});
}

void Vibrator::VibratePattern(std::vector<long> pattern) {
  if (pattern.empty()) return;
  // Zero is allowed, as {0, 20} needs it to start at once.
  if (std::any_of(pattern.begin(), pattern.end(), [](long ms) { return ms < 0; })) {
    Debug::LogWarning("Vibrator: refused a pattern with a negative duration");
    return;
  }
  Play(std::move(pattern));
}

void Vibrator::SetBackend(Backend backend) { State().backend = std::move(backend); }

std::optional<std::vector<long>> Vibrator::LastRequest() { return State().lastRequest; }

void Vibrator::Reset() { State() = VibratorState{}; }

}  // namespace engine
