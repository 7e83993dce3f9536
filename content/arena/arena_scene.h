#pragma once
// The scene "Arena" (crowdpull --scene Arena): the template's free-roaming play. The player's
// body runs on a road lined with houses (ForwardHouseSpawner), steered by the virtual joystick
// or, after the switch (the button at the bottom right or the Tab key), by dragging; bots from
// the bot spawner wander around it. Every character has its name tag and, off screen, an edge
// pointer; the HUD leaderboard ranks them by the distance they have covered. A tap starts play.

#include "engine/core/world.h"

namespace crowdpull::content {

void RegisterArenaTemplates(engine::World& world);
void BuildArenaScene(engine::World& w);

}  // namespace crowdpull::content
