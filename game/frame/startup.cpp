/*
 * Start-up advances by polling: Initializer checks the remote configuration each frame and, once
 * it is ready or the wait is over, has the ABTestManager read its variable before requesting the
 * next scene. The manager is found through a static handle that its Awake sets, so it must be
 * awake by then. The social SDK answers through static callbacks, one of which changes the global
 * time scale.
 */
#include "game/frame/startup.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/services/analytics.h"
#include "engine/services/social_sdk.h"
#include "engine/storage/json_scan.h"
#include "engine/ui/text.h"

namespace crowdpull {

// --- Initializer --------------------------------------------------------------------------------

void Initializer::Start() {
  Analytics::Initialize();
  if (ABTestManager* ab = ABTestManager::Instance.get()) {
    // The variable is empty until Init has run, so this logs only when a manager that survived an
    // earlier pass already holds "0" or "1".
    const std::string& v = ab->TestABVariable();
    if (v == "0" || v == "1") Debug::Log("AB:TestABVariable: " + v);
  }
}

void Initializer::Update() {
  // Update may run again after the request; the flag keeps the scene from being requested twice.
  if (loading_) return;
  timer += Time::deltaTime();
  const bool ready = Analytics::RemoteConfigReady();
  // A ready configuration ends the wait at once. Otherwise, with frames of 0.5 s, the fourth
  // update reaches 2.0 and goes on. The timer adds scaled time, so it stands still while the time
  // scale is 0.
  if (!ready && timer < SecondsToWait) return;
  loading_ = true;
  Debug::Log(std::string("Remote config ready: ") + (ready ? "true" : "false"));
  // A configuration can be megabytes: the log gets its start.
  Debug::Log("Remote config: " + Excerpt(Analytics::RemoteConfigText(), 400));
  if (ABTestManager* ab = ABTestManager::Instance.get()) {
    ab->Init();
  } else {
    Debug::LogWarning("the start-up scene has no ABTestManager; the A/B-test variable is not read");
  }
  World::Current().LoadScene("Main");
}

// --- ABTestManager ------------------------------------------------------------------------------

void ABTestManager::Awake() {
  // The first manager wins: a later copy destroys its own object and leaves Instance and the
  // stored variable alone.
  if (Instance && Instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  World::Current().DontDestroyOnLoad(gameObject());
}

void ABTestManager::Init() {
  testABVariable_ = Analytics::GetRemoteConfigValue("ab_test_key", "0");
  Debug::Log("AB:TestABVariable: " + testABVariable_);
}

// --- SocialSDKInitializer -----------------------------------------------------------------------

void SocialSDKInitializer::Awake() {
  // Initialisation is done once per process; when it is already complete, only the activation is
  // reported.
  if (SocialSdk::IsInitialized())
    SocialSdk::ActivateApp();
  else
    SocialSdk::Init(&InitCallback, &OnHideUnity);
}

void SocialSDKInitializer::InitCallback() {
  if (SocialSdk::IsInitialized())
    SocialSdk::ActivateApp();
  else
    Debug::Log("Failed to initialize the social platform SDK");
}

void SocialSDKInitializer::OnHideUnity(bool isGameShown) {
  // Stops scaled time while the game is hidden. Showing it sets the scale to 1, whatever it was
  // before.
  Time::SetTimeScale(isGameShown ? 1 : 0);
}

// --- LoadingScreen ------------------------------------------------------------------------------

void LoadingScreen::Awake() { loadingText = gameObject()->GetComponentInChildren<Text>(true); }

// A triangle wave with a period of two seconds: at 2.5 the remainder is 0.5, its distance from 1
// is 0.5, and the result is 0.5.
float LoadingScreen::Pulse(float time) { return 1 - std::fabs(std::fmod(time, 2.0f) - 1); }

void LoadingScreen::Update() {
  if (!loadingText) return;
  Color c = loadingText->color;
  c.a = Pulse(Time::time());
  loadingText->color = c;
}

}  // namespace crowdpull
