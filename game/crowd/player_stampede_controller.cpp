/*
 * Decides once per frame whether the crowd root runs forward, and keeps isMoving and the men's run
 * animation in step with that. Update tests the stopped game first, then a fight in line, then
 * free running; readyToMove and the crowd's own flags choose the branch.
 */
#include "game/crowd/player_stampede_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/crowd/crowd_parts.h"
#include "game/crowd/man.h"
#include "game/crowd/man_params.h"
#include "game/crowd/player.h"
#include "game/level/level_spawner.h"

namespace crowdpull {

void PlayerStampedeController::Awake() { speed = initialSpeed; }

void PlayerStampedeController::Start() {
  isStacking = Player::Instance()->isStacking;
  levelSpawner = LevelSpawner::Instance();
  man = FindObjectOfType<Man>();
  player = GetComponent<Player>();
  if (RigidBody* body = rb()) body->constraints = RigidbodyConstraints::FreezeRotation;
  childModel = ChildOrNull(transform(), 0);
}

// The pulling flag is cleared for both values of `playing`. Stopping passes onlyActive false, so
// hidden models are reset too.
void PlayerStampedeController::SetRunParameters(bool playing, bool onlyActive) {
  Transform* men = player ? player->Men() : nullptr;
  if (!men) return;
  for (Transform* t : men->children()) {
    Transform* model = ChildOrNull(t, 0);
    if (!model || (onlyActive && !model->gameObject()->activeSelf())) continue;
    if (Animator* animator = model->gameObject()->GetComponent<Animator>()) {
      animator->SetBool(man_params::kIsPlaying, playing);
      animator->SetBool(man_params::kIsPulling, false);
    }
  }
}

void PlayerStampedeController::Update() {
  if (!IsPlaying()) {
    isMoving = false;
    SetRunParameters(false, false);
    return;
  }
  if (Victory) VictoryStep();
  Player* crowd = player ? player.get() : Player::Instance();
  if (crowd->isFighting && crowd->inLine) {
    isMoving = false;
    return;
  }
  // At speed 10 and a physics step of 0.02 s the root advances 0.2 units per frame.
  if (readyToMove && !crowd->isStacking) {
    isMoving = true;
    if (!mutant) SetRunParameters(true, true);
    // The physics step length, once per frame: the speed does not follow the frame time.
    transform()->Translate(Vector3(0, 0, speed * Time::fixedDeltaTime()), Space::World);
    return;
  }
  // isMoving and the run flags keep their last values here.
  if (readyToMove) return;  // climbing a stair step
  isMoving = false;
  SetRunParameters(false, false);
}

}  // namespace crowdpull
