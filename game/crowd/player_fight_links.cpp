#include "game/crowd/player_fight_links.h"

#include "engine/physics/box_collider.h"
#include "game/crowd/emoji_manager.h"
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

// TEMPORARY: GroupEnemy's implementation has not landed yet; the group links below touch only
// what needs no GroupEnemy code and are completed when it lands.
void MarkGroupContact(SceneObject* group) { EmojiManager::Instance()->enemyLine = group; }
void StartGroupFight(SceneObject* /*group*/, Transform* /*rope*/) {}
void StartGroupPull(SceneObject* /*group*/) {}
SceneObject* GroupLastGuy(SceneObject* /*group*/) { return nullptr; }
void DisableGroup(SceneObject* group) {
  if (auto* volume = group->GetComponent<BoxCollider>()) volume->SetEnabled(false);
}

}  // namespace crowdpull
