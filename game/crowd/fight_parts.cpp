/*
 * Walks transform trees for the fight components, passing a missing parent or part on as nullptr
 * so that look-ups can be chained.
 */
#include "game/crowd/fight_parts.h"

#include "engine/animation/animator.h"
#include "game/crowd/group_enemy.h"

namespace crowdpull::fight {

Transform* NamedChild(const Transform* parent, std::string_view name) {
  if (!parent) return nullptr;
  for (Transform* child : parent->children())
    if (child->gameObject()->name() == name) return child;
  return nullptr;
}

Transform* ChildAt(const Transform* parent, int index) {
  if (!parent || index < 0 || index >= parent->childCount()) return nullptr;
  return parent->GetChild(index);
}

Animator* ModelOf(const Transform* man) {
  // ChildAt() also covers a null man and a man without children, so no separate check is needed
  // here.
  Transform* model = ChildAt(man, 0);
  return model ? model->gameObject()->GetComponent<Animator>() : nullptr;
}

GroupEnemy* GroupOf(const SceneObject* group) {
  return group ? group->GetComponent<GroupEnemy>() : nullptr;
}

}  // namespace crowdpull::fight
