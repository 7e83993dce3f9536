#pragma once
// The scene "Roads": the road and texture-level builders at work. A random road of tiles laid
// by RoadCreateDatas (first seeded by --seed; Space or a tap lays a new one) with its slopes and
// turns, arrows along its order and colours from its start to its end; beside it (in front of
// it on a tall screen) a level built from a framed layout of an atlas image by
// TexGetLevelColors and TexGetTiles, one tile object per record with its corner flags shown as
// posts (N steps through the atlas's layouts). The atlas itself shows in the bottom corner. The
// camera frames the road's tiles and the level whatever the screen's shape.

#include "engine/core/world.h"

namespace crowdpull::content {

void BuildRoadsScene(engine::World& w);

}  // namespace crowdpull::content
