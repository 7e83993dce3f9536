#pragma once
// The bools of the men's animator controller, as keys that find their parameter once per
// controller (the crowd's men and the enemies' play two controllers with the same names).

#include "engine/animation/animator_param.h"

namespace crowdpull::man_params {

inline const engine::AnimatorParam kRun2("run2");
inline const engine::AnimatorParam kRun3("run3");
inline const engine::AnimatorParam kIsPlaying("IsPlaying");
inline const engine::AnimatorParam kIsPulling("isPulling");
inline const engine::AnimatorParam kIsFalling("IsFalling");
inline const engine::AnimatorParam kIsDead("isdead");
inline const engine::AnimatorParam kFinishFight("finishFight");
inline const engine::AnimatorParam kIsVictory("isvictory");

}  // namespace crowdpull::man_params
