#pragma once
// The low-poly little man: a model of boxes and a sphere built with the toolkit's mesh builders,
// posed from its animator's state by ManPose. Every man of the game (the player's, the waiting
// allies, the enemies) is built by BuildMan.
//
//   man                Man's object: trigger sphere (the caller adds Man)
//   [0] "Model"        Animator (MakeManController) + ManPose
//     [0, 0] "Body"    [0, 0, 0] torso, [0, 0, 1] head, [0, 0, 2] hips: skinned meshes whose
//                      blend shapes 0 ("Thick") and 1 ("Broad") show the size grade
//     [0, 1..4]        arm and leg pivots, each with a box below it
//   [1] "Canvas"       emoji canvas (world space, inactive) with an Image at child 0
//   [2] "Shadow"       a blob under the feet (hidden on a delayed death)
//   [3] "Trail"        trail renderer, off until a fight

#include <functional>
#include <memory>

#include "engine/animation/animator_controller.h"
#include "engine/core/scene_object.h"
#include "engine/math/color.h"

namespace crowdpull::content {

struct ManLook {
  engine::Color color{0.2f, 0.45f, 1.0f, 1};  // the player's blue
  float scale = 1;                            // strong enemies are bigger
};

inline constexpr ManLook kPlayerLook{{0.2f, 0.45f, 1.0f, 1}, 1.0f};
inline constexpr ManLook kWeakEnemyLook{{0.9f, 0.2f, 0.2f, 1}, 1.0f};
inline constexpr ManLook kStrongEnemyLook{{0.55f, 0.05f, 0.08f, 1}, 1.25f};

// The men's animator controller: bools "run2", "run3", "IsPlaying", "isPulling", "IsFalling",
// "isdead", "finishFight", "isvictory"; states "Idle" (default), "Run", "Pull" (with its rest
// "PullRest" between pulls), "test1" (a jerk back to "Idle"), "Fall", "die", "Victory". `pullState`
// may attach hooks to "Pull" (the enemies' pull hook); the controller is shared when no hook is
// given.
std::shared_ptr<const engine::AnimatorController> MakeManController(
    const std::function<void(engine::AnimatorState&)>& pullState = {});

// Builds the man's parts under `man` (which keeps its own components).
void BuildMan(engine::SceneObject& man, const ManLook& look,
              std::shared_ptr<const engine::AnimatorController> controller = nullptr);

}  // namespace crowdpull::content
