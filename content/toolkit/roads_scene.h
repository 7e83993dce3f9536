#pragma once
// The scene "Roads": the road and texture-level builders at work. On the left a random road of
// tiles laid by RoadCreateDatas (first seeded by --seed; Space or a tap lays a new one) with
// its slopes and turns; on the right a level built from a framed layout of an atlas image by
// TexGetLevelColors and TexGetTiles, one tile object per record with its corner flags shown as
// posts (N steps through the atlas's layouts). The atlas itself shows in the top corner.

#include "engine/core/world.h"

namespace crowdpull::content {

void BuildRoadsScene(engine::World& w);

}  // namespace crowdpull::content
