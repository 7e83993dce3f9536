/*
 * Answers questions about game state, pointer and frame time by asking the controller or the
 * engine on each call, so the answers are never older than their source. State holds a single
 * value, so at most one of the state tests is true at a time. Only the rigid body is cached.
 */
#include "game/frame/mb.h"

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "game/frame/game_controller.h"

#include "engine/physics/rigid_body.h"

namespace crowdpull {

bool MB::IsStarting() { return GameController::State == GameState::Starting; }
bool MB::IsPlaying() { return GameController::State == GameState::Playing; }
bool MB::IsPause() { return GameController::State == GameState::Pause; }
bool MB::IsLevelCompleted() { return GameController::State == GameState::LevelCompleted; }
bool MB::IsGameOver() { return GameController::State == GameState::GameOver; }
bool MB::IsSettings() { return GameController::State == GameState::Settings; }
bool MB::IsShifting() { return GameController::State == GameState::Shifting; }

bool MB::IsClick() { return Input::GetMouseButton(0); }
bool MB::IsDown() { return Input::GetMouseButtonDown(0); }
bool MB::IsUp() { return Input::GetMouseButtonUp(0); }
bool MB::PointerForGame() { return EventSystem::PointerForGame(); }
Vector3 MB::MP() {
  Vector3 p = Input::mousePosition();
  p.z = 0;
  return p;
}
float MB::DT() { return Time::deltaTime(); }

RigidBody* MB::rb() {
  // A failed search is not remembered, so an object without a rigid body is searched on each call.
  if (!_rb) _rb = go()->GetComponent<RigidBody>();
  return _rb.get();
}

}  // namespace crowdpull
