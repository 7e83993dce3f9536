#pragma once
// The ground tile "Main/Ground": its volumes span 10 units across (x -5..5 about its origin), 50
// long (z 0..50 from its origin), its top at y 0. It is drawn 12 wide (a unit more each side,
// so gates in the outer lanes stand on it): a tiled floor with red-and-white curbs. A fighting
// ground is followed by a 7.5-unit gap to the next tile, which its bridge closes after a win; every
// other tile abuts the next.
//
//   [0] "EndLine"             the end line (inactive; the level spawner shows it on the last tile):
//                             a trigger tagged "endingLine" at z 20
//   [1] "TestStair"           (inactive) two steps of 2.5 at the tile's far end, each with a
//                             "StairDetecter" volume on its face
//   "LeftSlider", "RightSlider"  bridge pieces over the gap, left (x -2.5) and right (x +2.5)
//   "FallingGround"           crowd-side edge tiles at the far end (z 49.5..50), each with a
//                             decoration [0] and a PosSaver
//   "EnemyFallingGround"      enemy-side edge tiles at the near end (z 0..0.5), likewise
//   "FightingLine"            a trigger tagged "FightLine" along the far edge
//   "EnemyDetectLine"         a red line that marks the enemy fall line during a fight (drawn only
//                             while it lies on the floor)

#include "engine/core/world.h"

namespace crowdpull::content {

void RegisterGroundTemplates(engine::World& world);

}  // namespace crowdpull::content
