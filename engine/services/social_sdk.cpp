/*
 * Holds the flag, the activation count and the visibility callback in one static state shared by
 * the methods. Init must come first for activations to count, while NotifyVisibility before it
 * finds an empty callback and does nothing.
 */
#include "engine/services/social_sdk.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

struct SocialState {
  bool initialized = false;
  int activations = 0;
  std::function<void(bool)> onVisibilityChanged;
};

SocialState& State() {
  static SocialState state;
  return state;
}

}  // namespace

bool SocialSdk::IsInitialized() { return State().initialized; }

void SocialSdk::Init(std::function<void()> onInitComplete,
                     std::function<void(bool isGameShown)> onVisibilityChanged) {
  SocialState& state = State();
  state.initialized = true;
  state.onVisibilityChanged = std::move(onVisibilityChanged);
  // Called last, so the completion callback already sees an initialised SDK and may call
  // ActivateApp. A repeated Init keeps the activation count.
  if (onInitComplete) onInitComplete();
}

void SocialSdk::NotifyVisibility(bool isGameShown) {
  // A copy, so that the callback may call Init or Reset itself.
  const std::function<void(bool)> callback = State().onVisibilityChanged;
  if (callback) callback(isGameShown);
}

void SocialSdk::ActivateApp() {
  SocialState& state = State();
  if (!state.initialized) {
    Debug::LogWarning("Social SDK: ActivateApp called before Init; ignored");
    return;
  }
  ++state.activations;
}

int SocialSdk::ActivationCount() { return State().activations; }

void SocialSdk::Reset() { State() = SocialState{}; }

}  // namespace engine
