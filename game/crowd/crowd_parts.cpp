/*
 * Looks up the parts of men and groups and passes fight events on to the components concerned. The
 * model helpers build on one another: ChildOrNull finds the model, ModelAnimator its animator, and
 * the setters act only if that exists. The group functions fetch GroupEnemy from the object on
 * each call and keep no state of their own.
 */
#include "game/crowd/crowd_parts.h"

#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/text.h"
#include "game/crowd/emoji_manager.h"
#include "game/crowd/group_enemy.h"
#include "game/crowd/tap_controller.h"

namespace crowdpull {

// Checks the index at both ends, so callers can pass a fixed index without looking at childCount
// first.
Transform* ChildOrNull(const Transform* parent, int index) {
  if (!parent || index < 0 || index >= parent->childCount()) return nullptr;
  return parent->children()[size_t(index)];
}

// Looks at direct children only; a deeper object of that name is not found, and among equal names
// the first wins.
Transform* NamedChild(const Transform* parent, std::string_view name) {
  if (!parent) return nullptr;
  for (Transform* child : parent->children())
    if (child->gameObject()->name() == name) return child;
  return nullptr;
}

// A null man, a man without children and a model without an animator all end in nullptr, which the
// setters below take as nothing to do.
Animator* ModelAnimator(const Transform* man) {
  Transform* model = ChildOrNull(man, 0);
  return model ? model->gameObject()->GetComponent<Animator>() : nullptr;
}

void SetModelBool(const Transform* man, std::string_view name, bool value) {
  if (Animator* animator = ModelAnimator(man)) animator->SetBool(name, value);
}

void SetModelBool(const Transform* man, const AnimatorParam& parameter, bool value) {
  if (Animator* animator = ModelAnimator(man)) animator->SetBool(parameter, value);
}

void PlayModelState(const Transform* man, std::string_view state) {
  if (Animator* animator = ModelAnimator(man)) animator->Play(state, -1, 0);
}

void SetLabel(const Ref<Text>& label, std::string_view text) {
  if (Text* t = label.get()) t->SetText(text);
}

GroupEnemy* GroupOf(const SceneObject* group) {
  return group ? group->GetComponent<GroupEnemy>() : nullptr;
}

void ShowFallEmoji(SceneObject* man) { EmojiManager::Instance()->FallEmoji(man); }

// Uses the meter that TapController::Meter() reports, while InitTapMeter takes the one on the
// object it is given.
void RefreshTapPower() {
  if (TapController* meter = TapController::Meter()) meter->UpdatePower();
}

void InitTapMeter(SceneObject* tapManager) {
  if (!tapManager) return;
  if (auto* meter = tapManager->GetComponent<TapController>()) meter->Init();
}

// group must not be null here, unlike in GroupOf. enemyLine is set even if the object has no
// GroupEnemy; the emoji manager picks enemy men from that object's children.
void MarkGroupContact(SceneObject* group) {
  if (auto* enemy = group->GetComponent<GroupEnemy>()) enemy->fightWithPlayer = true;
  EmojiManager::Instance()->enemyLine = group;
}

// The flag and the rope are set together, so a group marked as fighting here already has its rope.
void StartGroupFight(SceneObject* group, Transform* rope) {
  if (auto* enemy = group->GetComponent<GroupEnemy>()) {
    enemy->isFighting = true;
    enemy->ropeTf = rope;
  }
}

void StartGroupPull(SceneObject* group) {
  if (auto* enemy = group->GetComponent<GroupEnemy>()) enemy->StartAnimation();
}

SceneObject* GroupLastGuy(SceneObject* group) {
  auto* enemy = group->GetComponent<GroupEnemy>();
  return enemy ? enemy->lastGuy.get() : nullptr;
}

// Only switches components off: the object and its men stay in the scene. The two are looked up
// separately, so a group lacking one still has the other disabled.
void DisableGroup(SceneObject* group) {
  if (auto* volume = group->GetComponent<BoxCollider>()) volume->SetEnabled(false);
  if (auto* enemy = group->GetComponent<GroupEnemy>()) enemy->SetEnabled(false);
}

}  // namespace crowdpull
