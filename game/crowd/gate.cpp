/*
 * Reacts to crowd bodies entering the gate's trigger: those tagged TeamHead or TeamMates have
 * their Man change grade through BlendChanger, while the head alone also sets off the sound and
 * the effect. Start gathers the scene references, and two routines clear flags on the game manager
 * after a delay.
 */
#include "game/crowd/gate.h"

#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "game/crowd/crowd_effects.h"
#include "game/crowd/crowd_parts.h"
#include "game/crowd/game_manager.h"
#include "game/crowd/man.h"
#include "game/crowd/player.h"
#include "game/sound/sfx.h"

namespace crowdpull {

void Gate::Start() {
  player = Player::Instance();
  gameManager = FindObjectOfType<crowdpull::gameManager>();
  man2 = FindObjectOfType<Man>();
}

void Gate::SetText() { SetLabel(textToShow, powerUp ? "Power Up" : "Power Down"); }

void Gate::OnTriggerEnter(Collider* other) {
  SceneObject* body = other->gameObject();
  if (!body->CompareTag("TeamHead") && !body->CompareTag("TeamMates")) return;
  // One whoosh per passage, as the head goes through; rising for power up, falling for down.
  if (body->CompareTag("TeamHead")) {
    PlaySfx(Sfx::Whoosh, 1, powerUp ? 1.12f : 0.84f);
    CrowdEffects::GatePassed(body->transform()->position() + Vector3(0, 1.2f, 0), powerUp);
  }
  // Runs for the head as well as the mates; a tagged body without a Man is passed over.
  if (Man* man = body->GetComponent<Man>()) man->BlendChanger(powerUp);
}

Routine Gate::Door() {
  co_await WaitForSeconds(0.2f);
  if (gameManager) gameManager->onlygate1 = false;
}

Routine Gate::Only1Gate() {
  co_await WaitForSeconds(0.1f);
  co_await WaitForSeconds(0.9f);
  if (gameManager) gameManager->onlygate = false;
}

}  // namespace crowdpull
