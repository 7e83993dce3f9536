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
//   [2] "Shadow"       a soft dark disc under the feet (hidden on a delayed death); the parts
//                      themselves cast no shadow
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
  // Trousers: the body colour a shade darker, so the legs stay apart from the torso.
  constexpr engine::Color limbColor() const {
    return engine::Color(color.r * 0.7f, color.g * 0.7f, color.b * 0.75f, color.a);
  }
};

inline constexpr ManLook kPlayerLook{{0.16f, 0.5f, 1.0f, 1}, 1.0f};
inline constexpr ManLook kWeakEnemyLook{{0.95f, 0.25f, 0.22f, 1}, 1.0f};
inline constexpr ManLook kStrongEnemyLook{{0.6f, 0.06f, 0.1f, 1}, 1.3f};

// Joints of the model at size grade 0 (model space, feet at y 0).
inline constexpr float kShoulderX = 0.39f, kShoulderY = 1.42f;
inline constexpr float kHipX = 0.13f, kHipY = 0.72f;

// The men's animator controller: bools "run2", "run3", "IsPlaying", "isPulling", "IsFalling",
// "isdead", "finishFight", "isvictory"; states "Idle" (default), "Run", "Pull" (with its rest
// "PullRest" between pulls), "test1" (a jerk back to "Idle"), "Fall", "die", "Victory". `pullState`
// may attach hooks to "Pull" (the enemies' pull hook); the controller is shared when no hook is
// given.
//
// The lengths of "Pull" and "PullRest" set the rhythm of a rope fight: an enemy group pulls once
// each time its men enter "Pull", so one pull and one rest are the time between two enemy pulls.
struct PullRhythm {
  float pull = 0.8f;  // seconds of "Pull"
  float rest = 0.4f;  // seconds of "PullRest"
};
std::shared_ptr<const engine::AnimatorController> MakeManController(
    const std::function<void(engine::AnimatorState&)>& pullState = {}, PullRhythm rhythm = {});

// Builds the man's parts under `man` (which keeps its own components).
void BuildMan(engine::SceneObject& man, const ManLook& look,
              std::shared_ptr<const engine::AnimatorController> controller = nullptr);

}  // namespace crowdpull::content
