// PlayerStampedeController: the end line and the completion of the level.

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/crowd/crowd_effects.h"
#include "game/crowd/crowd_parts.h"
#include "game/crowd/man_params.h"
#include "game/crowd/player.h"
#include "game/crowd/player_stampede_controller.h"
#include "game/frame/a.h"

namespace crowdpull {

namespace {

// Whether a man of the crowd touches the volume. During a fight the enemy group hangs on the
// root's body too, so the root hears of the end line when an enemy man reaches it; only the
// crowd's own men finish the run.
bool CrowdTouches(const Player* crowd, const Collider& volume) {
  Transform* men = crowd ? crowd->Men() : nullptr;
  if (!men) return false;
  const Bounds line = volume.bounds();
  for (Collider* c : men->gameObject()->GetComponentsInChildren<Collider>())
    if (c->enabled() && c->bounds().Intersects(line)) return true;
  return false;
}

}  // namespace

void PlayerStampedeController::OnTriggerEnter(Collider* other) {
  SceneObject* body = other->gameObject();
  if (!body->CompareTag("endingLine") || Victory) return;
  if (!CrowdTouches(player.get(), *other)) return;
  Victory = true;
  tempPosZ = body->transform();
  CrowdEffects::Finished(body->transform()->position() + Vector3(0, 4.5f, 0));
  StartCoroutine(Waiter());
}

Routine PlayerStampedeController::Waiter() {
  co_await WaitForSeconds(0.5f);
  if (Player* crowd = player.get()) crowd->AutoPositioning(tempPosZ.get());
}

// Update calls this on each playing frame once Victory is set, before its own movement tests.
void PlayerStampedeController::VictoryStep() {
  isMoving = false;
  if (Transform* men = player ? player->Men() : nullptr) {
    for (Transform* t : men->children()) {
      if (Animator* animator = ModelAnimator(t)) {
        animator->SetBool(man_params::kIsPlaying, false);
        animator->SetBool(man_params::kIsVictory, true);
      }
    }
  }
  StartCoroutine(levelcompleted());
}

Routine PlayerStampedeController::levelcompleted() {
  Ref<SceneObject> tail = player ? player->lastMan : Ref<SceneObject>();
  for (;;) {
    // The tail where the frame leaves it: within the frame the root has carried it forward
    // before the finish formation walks it back (a long crowd's last rows stand behind the
    // line), and the level must not complete on that passing place.
    co_await WaitForFrameEnd();
    if (!tail || !tempPosZ) co_return;  // nothing left to watch
    if (tail->transform()->position().z >= tempPosZ->position().z) break;
  }
  A::LevelCompleted();
}

}  // namespace crowdpull
