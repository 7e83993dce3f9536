/*
 * Forwards the crowd's fight events to the enemy group, the tap meter and the emoji manager,
 * looking up the component at each call. A missing GroupEnemy, TapController or BoxCollider is
 * skipped, but the group pointer itself must be valid. In a fight, MarkGroupContact comes first,
 * then StartGroupFight hands over the rope before StartGroupPull, and DisableGroup closes it.
 */
#include "game/crowd/player_fight_links.h"

#include "engine/physics/box_collider.h"
#include "game/crowd/emoji_manager.h"
#include "game/crowd/group_enemy.h"
#include "game/crowd/tap_controller.h"

namespace crowdpull {

void ShowFallEmoji(SceneObject* man) { EmojiManager::Instance()->FallEmoji(man); }

void RefreshTapPower() {
  if (TapController* meter = TapController::Meter()) meter->UpdatePower();
}

void InitTapMeter(SceneObject* tapManager) {
  if (!tapManager) return;
  if (auto* meter = tapManager->GetComponent<TapController>()) meter->Init();
}

void MarkGroupContact(SceneObject* group) {
  if (auto* enemy = group->GetComponent<GroupEnemy>()) enemy->fightWithPlayer = true;
  EmojiManager::Instance()->enemyLine = group;
}

// `rope` may be null when the crowd has no rope template; the group is still marked as fighting.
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

void DisableGroup(SceneObject* group) {
  if (auto* volume = group->GetComponent<BoxCollider>()) volume->SetEnabled(false);
  if (auto* enemy = group->GetComponent<GroupEnemy>()) enemy->SetEnabled(false);
}

}  // namespace crowdpull
