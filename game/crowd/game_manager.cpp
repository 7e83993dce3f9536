/*
 * Looks up the forward mover, the player and the level spawner once at start, then watches how far
 * the crowd has run.
 */
#include "game/crowd/game_manager.h"

#include "game/crowd/man.h"
#include "game/crowd/player.h"
#include "game/crowd/player_stampede_controller.h"
#include "game/level/level_spawner.h"

namespace crowdpull {

void gameManager::Start() {
  pla = FindObjectOfType<PlayerStampedeController>();
  player = FindObjectOfType<Player>();
  levelSpawner = FindObjectOfType<LevelSpawner>();
}

void gameManager::Update() {
  // This runs every frame, so beyond 372 a ready flag that Ok() sets on the tail is cleared again
  // by the next Update().
  if (!player || player->transform()->position().z <= 372) return;
  if (SceneObject* tail = player->lastMan.get())
    if (Man* man = tail->GetComponent<Man>()) man->ready = false;
}

Routine gameManager::GOGO() {
  co_await WaitForSeconds(2);
  if (pla) pla->ready3 = true;
}

Routine gameManager::Ok() {
  co_await WaitForSeconds(2);
  if (player && player->manCount > 0 && player->lastMan)
    if (Man* man = player->lastMan->GetComponent<Man>()) man->ready = true;
  okey = false;
}

}  // namespace crowdpull
