#pragma once
// The crowd's links to the fight's other components: the enemy group being fought, the tap meter
// on the crowd's tapManager and the emoji manager. Player and Man reach them only through these.

#include "game/common.h"

namespace crowdpull {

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
