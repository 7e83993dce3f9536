#include "game/crowd/player_stampede_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/crowd/crowd_parts.h"
#include "game/crowd/man.h"
#include "game/crowd/man_params.h"
#include "game/crowd/player.h"
#include "game/frame/field.h"
#include "game/level/level_spawner.h"

namespace crowdpull {
namespace {

// The settings the inspector shows and edits (not the state the routines keep).
const bool kFields =
    (FieldRegistry::Add<PlayerStampedeController>("initialSpeed",
                                                  &PlayerStampedeController::initialSpeed),
     FieldRegistry::Add<PlayerStampedeController>("speed", &PlayerStampedeController::speed));

}  // namespace

void PlayerStampedeController::Awake() { speed = initialSpeed; }

void PlayerStampedeController::Start() {
  isStacking = Player::Instance()->isStacking;
  levelSpawner = LevelSpawner::Instance();
  man = FindObjectOfType<Man>();
  player = GetComponent<Player>();
  if (RigidBody* body = rb()) body->constraints = RigidbodyConstraints::FreezeRotation;
  childModel = ChildOrNull(transform(), 0);
}

void PlayerStampedeController::SetRunParameters(bool playing, bool onlyActive) {
  Transform* men = player ? player->Men() : nullptr;
  if (!men) return;
  auto& models = models_.Of(*men, [](Transform* man) {
    Transform* model = ChildOrNull(man, 0);
    SceneObject* object = model ? model->gameObject() : nullptr;
    return ManModel{object, object ? object->GetComponent<Animator>() : nullptr};
  });
  // Own active flags change only with the world's activity version.
  bool same = !models_.fresh();
  if (const std::uint64_t now = gameObject()->world().activityVersion();
      !same || now != activityVersion_) {
    for (ManModel& m : models) {
      const bool active = m.model && m.model->activeSelf();
      same = same && active == m.active;
      m.active = active;
    }
    activityVersion_ = now;
  }
  // The same men, flags and arguments as at the last loop, and no animator's values changed
  // since: every animator holds what the loop would write.
  if (same && written_.playing == playing && written_.onlyActive == onlyActive &&
      written_.clock == Animator::valuesClock())
    return;
  for (const ManModel& m : models) {
    if (!m.model || (onlyActive && !m.active)) continue;
    if (Animator* animator = m.animator.get()) {
      animator->SetBool(man_params::kIsPlaying, playing);
      animator->SetBool(man_params::kIsPulling, false);
    }
  }
  written_ = {playing, onlyActive, Animator::valuesClock()};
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
