#pragma once
// Short-hands for the parts of a man and of the crowd that the crowd components reach by child
// path: a man's model [0] with its animator, his blend-shape meshes [0, 0, k], his "Trail".
// Missing parts are skipped, so a bare man (as tests build) works too.

#include <string_view>

#include "game/common.h"

namespace engine {
class Animator;
class AnimatorParam;
class Text;
}  // namespace engine

namespace crowdpull {

// Child `index` of `parent`, or nullptr when there is no such child.
Transform* ChildOrNull(const Transform* parent, int index);
// The animator of a man's model [0], or nullptr.
Animator* ModelAnimator(const Transform* man);
// Sets a bool of the man's model animator when there is one.
void SetModelBool(const Transform* man, std::string_view name, bool value);
void SetModelBool(const Transform* man, const AnimatorParam& parameter, bool value);
// Plays a state of the man's model animator from its start.
void PlayModelState(const Transform* man, std::string_view state);
// Writes a label's text; nothing when the label is gone.
void SetLabel(const Ref<Text>& label, std::string_view text);

}  // namespace crowdpull
