#pragma once
// The start-up scene's components: Initializer starts the analytics client, gives its remote
// configuration up to SecondsToWait to arrive, reads the A/B-test variable and loads "Main";
// ABTestManager keeps that variable for the rest of the process; SocialSDKInitializer starts the
// social platform SDK; LoadingScreen makes the loading text pulse.

#include <string>

#include "game/frame/mb.h"

namespace engine {
class Text;
}

namespace crowdpull {

class Initializer : public Behaviour {
 public:
  static constexpr float SecondsToWait = 2;
  float timer = 0;  // seconds since the scene started

  void Start() override;
  void Update() override;

 private:
  bool loading_ = false;  // "Main" was requested; the scene ends with this frame
};

class ABTestManager : public Behaviour {
 public:
  static inline Ref<ABTestManager> Instance;

  const std::string& TestABVariable() const { return testABVariable_; }
  // Reads "ab_test_key" from the remote configuration ("0" when it has none) and logs it.
  void Init();

  void Awake() override;

 private:
  std::string testABVariable_;
};

class SocialSDKInitializer : public Behaviour {
 public:
  void Awake() override;

 private:
  static void InitCallback();
  static void OnHideUnity(bool isGameShown);
};

class LoadingScreen : public Behaviour {
 public:
  Ref<Text> loadingText;  // the first text label among the children

  void Awake() override;
  void Update() override;
  // 1 - |(t mod 2) - 1|: 0 at even seconds, 1 at odd ones.
  static float Pulse(float time);
};

}  // namespace crowdpull
