// TEMPORARY: the fight components (GroupEnemy, TapController, EmojiManager) have not landed yet;
// these links do nothing until they do and are then written against their headers.

#include "game/crowd/player_fight_links.h"

namespace crowdpull {

void ShowFallEmoji(SceneObject* /*man*/) {}
void RefreshTapPower() {}
void InitTapMeter(SceneObject* /*tapManager*/) {}
void MarkGroupContact(SceneObject* /*group*/) {}
void StartGroupFight(SceneObject* /*group*/, Transform* /*rope*/) {}
void StartGroupPull(SceneObject* /*group*/) {}
SceneObject* GroupLastGuy(SceneObject* /*group*/) { return nullptr; }
void DisableGroup(SceneObject* /*group*/) {}

}  // namespace crowdpull
