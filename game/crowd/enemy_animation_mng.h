#pragma once
// EnemyAnimationMng: the hook on the enemy men's pull state. Entering the state tells the crowd an
// enemy pull has begun (enemyPullAnimationDone = true); leaving it clears the flag, so the crowd
// starts one enemy pull per pass through the state.

#include "engine/animation/state_machine_behaviour.h"

namespace crowdpull {

class EnemyAnimationMng : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace crowdpull
