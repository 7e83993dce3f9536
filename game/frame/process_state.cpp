/*
 * Returns process-wide state to its launch values: first the stored settings, services and random
 * sequence, then the controller's statics. Settings held in a controller object are not touched.
 */
#include "game/frame/process_state.h"

#include "engine/core/random.h"
#include "engine/services/analytics.h"
#include "engine/services/social_sdk.h"
#include "engine/services/vibrator.h"
#include "engine/storage/player_prefs.h"
#include "game/frame/game_controller.h"

namespace crowdpull {

void ResetProcessState(std::uint32_t seed) {
  engine::PlayerPrefs::Reset();
  engine::Analytics::Reset();
  engine::SocialSdk::Reset();
  engine::Vibrator::Reset();
  engine::Random::InitState(seed);
  // These values repeat the initialisers in GameController, so a static added or a default changed
  // there needs the same edit here.
  GameController::State = GameState::Starting;
  GameController::Score = 0;
  GameController::GameTime = 0;
  GameController::Level = 1;
  GameController::Diamond = 0;
  GameController::Coin = 0;
  GameController::Kills = 0;
  GameController::Life = 1;
  GameController::PlayerSkinIdx = 0;
  GameController::PlayerName = "Player";
  GameController::IsVibration = true;
  GameController::DevColor = Color(0.129f, 0.588f, 0.953f, 1);
  GameController::DevVector = Vector3(0, 1, 0);
}

}  // namespace crowdpull
