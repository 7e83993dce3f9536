/*
 * Takes a snapshot of a world and the game's global state and returns it as JSON text. ProbeGame
 * does the reading and changes nothing in the game itself; crowdpull_probe is the C entry, which
 * calls it on the world last given to SetProbedWorld. Values that may be missing are mostly set to
 * null first and filled in once their source is found.
 */
#include "app/game_probe.h"

#include <nlohmann/json.hpp>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "game/crowd/gate.h"
#include "game/crowd/player.h"
#include "game/crowd/tap_controller.h"
#include "game/frame/game_controller.h"
#include "game/sound/sound_setting.h"

namespace crowdpull::app {
namespace {

// Not owned. Runner sets it in Setup and clears it in its destructor before the world goes, since
// a probe after that would read a dead object.
engine::World* probed = nullptr;

const char* StateName(GameState state) {
  switch (state) {
    case GameState::Starting:
      return "Starting";
    case GameState::Playing:
      return "Playing";
    case GameState::Pause:
      return "Pause";
    case GameState::LevelCompleted:
      return "LevelCompleted";
    case GameState::GameOver:
      return "GameOver";
    case GameState::Settings:
      return "Settings";
    case GameState::Shifting:
      return "Shifting";
  }
  // Reached only by a value outside the cases above.
  return "Unknown";
}

nlohmann::json Position(const engine::Vector3& p) { return {p.x, p.y, p.z}; }

}  // namespace

void SetProbedWorld(engine::World* world) { probed = world; }

std::string ProbeGame(engine::World& world) {
  nlohmann::json j;
  j["scene"] = world.activeSceneName();
  j["state"] = StateName(GameController::State);
  j["level"] = GameController::Level;
  j["name"] = GameController::PlayerName;
  j["field"] = nullptr;
  if (const engine::EventSystem* events = world.GetSystem<engine::EventSystem>()) {
    const engine::SceneObject* selected = events->currentSelectedGameObject();
    const auto* field = selected ? selected->GetComponent<engine::InputField>() : nullptr;
    // A field that is selected but not focused still reports null.
    if (field && field->isFocused()) j["field"] = field->text();
  }
  j["screen"] = {world.screenWidth(), world.screenHeight()};
  j["sound"] = sound::IsOn();
  j["frame"] = world.time().frameCount;
  j["head"] = nullptr;
  j["meter"] = nullptr;
  // Without a player, the keys for men, power, fights and the gate distance are left out
  // altogether, not set to null.
  if (Player* player = Player::InstanceOrNull()) {
    if (player->headMan) {
      const engine::Vector3 head = player->headMan->transform()->position();
      j["head"] = Position(head);
      // How far ahead of the head the nearest gate stands.
      float nearest = -1;
      for (const Gate* gate : world.FindObjectsOfType<Gate>()) {
        const float ahead = gate->transform()->position().z - head.z;
        // Gates already passed give a negative distance and are skipped. With the head at z 131.2,
        // gates at 120 and 137.7 give -11.2 and 6.5, so 6.5 is kept.
        if (ahead >= 0 && (nearest < 0 || ahead < nearest)) nearest = ahead;
      }
      // Both branches are wrapped because a conditional needs one common type for a float and a
      // null.
      j["gate_ahead"] = nearest >= 0 ? nlohmann::json(nearest) : nlohmann::json(nullptr);
    }
    j["men"] = player->manCount;
    j["power"] = player->manPower;
    j["fights_won"] = player->numberOfFightWin;
  }
  if (TapController* meter = TapController::Meter()) {
    const bool active = meter->gameObject()->activeInHierarchy();
    float pointer = 0;
    // With initialPos at 270 and dis at 100, a pointer at 239 reads -0.31. Without a pointer or a
    // positive dis the value stays 0.
    if (meter->pointer && meter->dis > 0) {
      pointer = (meter->pointer->transform()->position().x - meter->initialPos) / meter->dis;
    }
    j["meter"] = {{"active", active},
                  {"ready", active && !meter->tttt && !meter->isClicked},
                  {"taps", meter->toDes.size()},
                  {"pointer", pointer}};
    // Where the pointer and the bar's ends are drawn now (screen pixels), whatever the meter
    // measured them at.
    if (meter->pointer && meter->borderLeft && meter->borderRight) {
      // These go in after the object above is assigned, because that assignment replaces whatever
      // "meter" held.
      j["meter"]["pointer_x"] = meter->pointer->transform()->position().x;
      j["meter"]["bar"] = {meter->borderLeft->transform()->position().x,
                           meter->borderRight->transform()->position().x};
    }
  }
  return j.dump();
}

}  // namespace crowdpull::app

extern "C" const char* crowdpull_probe() {
  static std::string text;
  // The string is static because the caller gets a bare pointer into it, which a local would leave
  // dangling.
  text = crowdpull::app::probed ? crowdpull::app::ProbeGame(*crowdpull::app::probed) : "null";
  return text.c_str();
}
