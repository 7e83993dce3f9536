#pragma once
// The templates of the template's other kinds of play:
//   "Main/Bot"                 a wandering bot: a little man on a body, with its name tag (a HUD
//                              waypoint with a disc icon and an edge arrow)
//   "Shop/House_01" … "_04"    buildings of different sizes; each one's box trigger gives its size
//   "UI/Arena/LeaderBoard"     a HUD ranking of five rows
//   "UI/Arena/ControllerSwitch"  a small button with a caption "Label"

#include "engine/core/world.h"

namespace crowdpull::content {

void RegisterModeTemplates(engine::World& world);

}  // namespace crowdpull::content
