/*
 * Every animator with this hook writes the same flag on the one player, so the last entry or exit
 * decides its value.
 */
#include "game/crowd/enemy_animation_mng.h"

#include "game/crowd/a_crowd.h"
#include "game/crowd/player.h"

namespace crowdpull {

void EnemyAnimationMng::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) {
  if (Player* player = A::Player()) player->enemyPullAnimationDone = true;
}

void EnemyAnimationMng::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
  if (Player* player = A::Player()) player->enemyPullAnimationDone = false;
}

}  // namespace crowdpull
