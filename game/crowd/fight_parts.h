#pragma once
// Small look-ups the fight components share: a direct child by name, the animator of a man's
// model [0], a fighting group's GroupEnemy. Missing parts give nullptr, so bare objects (as tests
// build them) work too.

#include <string_view>

#include "game/common.h"

namespace engine {
class Animator;
}

namespace crowdpull {

class GroupEnemy;

namespace fight {

// The first direct child of `parent` named `name`, or nullptr.
Transform* NamedChild(const Transform* parent, std::string_view name);
// Child `index` of `parent`, or nullptr when out of range.
Transform* ChildAt(const Transform* parent, int index);
// The animator on the man's model [0], or nullptr.
Animator* ModelOf(const Transform* man);
// The GroupEnemy on an object, or nullptr.
GroupEnemy* GroupOf(const SceneObject* group);

}  // namespace fight
}  // namespace crowdpull
