#pragma once
// The crowd's short-hands, in one place: the parts of a man and of a group that the crowd and
// fight components reach by child path (a child by index or name, a man's model [0] and its
// animator, a label), and the crowd's links to the fight's other components (the fought group,
// the tap meter, the emoji manager). Missing parts give nullptr or are skipped, so bare objects
// (as tests build them) work too.

#include <string_view>

#include "game/common.h"

namespace engine {
class Animator;
class AnimatorParam;
class Text;
}  // namespace engine

namespace crowdpull {

class GroupEnemy;

// --- Parts by child path -------------------------------------------------------------------------
// Child `index` of `parent`, or nullptr when there is no such child.
Transform* ChildOrNull(const Transform* parent, int index);
// The first direct child of `parent` named `name`, or nullptr.
Transform* NamedChild(const Transform* parent, std::string_view name);
// The animator of a man's model [0], or nullptr.
Animator* ModelAnimator(const Transform* man);
// Sets a bool of the man's model animator when there is one.
void SetModelBool(const Transform* man, std::string_view name, bool value);
void SetModelBool(const Transform* man, const AnimatorParam& parameter, bool value);
// Plays a state of the man's model animator from its start.
void PlayModelState(const Transform* man, std::string_view state);
// Writes a label's text; nothing when the label is gone.
void SetLabel(const Ref<Text>& label, std::string_view text);
// The GroupEnemy on an object, or nullptr.
GroupEnemy* GroupOf(const SceneObject* group);

// --- Links to the fight's other components -------------------------------------------------------
// The falling emoji over a man (emoji manager).
void ShowFallEmoji(SceneObject* man);
// The tap meter refreshes its power values.
void RefreshTapPower();
// The tap meter is reset for a new fight.
void InitTapMeter(SceneObject* tapManager);
// The crowd touched `group`: its fightWithPlayer is set and the emoji manager watches it.
void MarkGroupContact(SceneObject* group);
// The fight with `group` is set up: its isFighting and ropeTf are set.
void StartGroupFight(SceneObject* group, Transform* rope);
// The group's men start their pull animation.
void StartGroupPull(SceneObject* group);
// The group's last man (the farthest from the crowd), or nullptr.
SceneObject* GroupLastGuy(SceneObject* group);
// The fought group is done: its box trigger volume and its GroupEnemy component are disabled.
void DisableGroup(SceneObject* group);

}  // namespace crowdpull
