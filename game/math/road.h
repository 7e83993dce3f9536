#pragma once
// Road paths: a road of unit tiles on an integer 3D grid, laid from a list of turn-and-slope
// directions (RoadDirs2Datas) or searched at random without overlaps (RoadCreateDatas). Each
// tile records how the road goes on after it, its grid cell and its facing. These are
// operations of A too (A takes in ARoad); the search's steps are in road_steps.h.

#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3int.h"

namespace crowdpull {

// How the road continues after a tile, in the tile's own frame (x right, y up, z forward):
// L, F, R turn left, go straight, turn right; D and U also step one level down or up.
enum class RoadDir { LD = 0, FD = 1, RD = 2, L = 3, F = 4, R = 5, LU = 6, FU = 7, RU = 8 };

// The offset of the next tile in the tile's own frame.
engine::Vector3Int RoadDirOffset(RoadDir dir);
// Whether the road steps down (LD, FD, RD) or up (LU, FU, RU) after a tile with this direction.
inline bool RoadDirDown(RoadDir d) { return int(d) <= 2; }
inline bool RoadDirUp(RoadDir d) { return int(d) >= 6; }

struct RoadData {
  RoadData(RoadDir dir, engine::Vector3Int pos, engine::Quaternion rot)
      : dir(dir), pos(pos), rot(rot) {}
  RoadDir dir;             // how the road continues after this tile
  engine::Vector3Int pos;  // grid cell
  engine::Quaternion rot;  // facing
};

namespace ARoad {
// The tiles of a road that follows dirs: tile k has dir dirs[k] and sits where the tile before
// it leads. The road comes from (0, 0, -2) through (0, 0, -1) going F, so the first tile lies at
// (0, 0, 0) facing +Z.
std::vector<RoadData> RoadDirs2Datas(const std::vector<RoadDir>& dirs);

// A random road of n tiles: staF straight tiles, a middle part searched at random so that no
// tile collides with another, then endF straight tiles. Draws come from the engine's random
// sequence.
//
// The search (depth first, random order, backtracking) takes at most kSearchStepsPerTile steps
// per searched tile (one step: one tile tried in one direction). A search that runs out of
// steps, or finds no road at all, gives up the middle part: the road is then the staF + endF
// straight tiles. Straight parts longer than n are cut to fit (staF first), so the road never
// has more than n tiles. The final straight run goes on from the last two tiles; where fewer
// than two come before it, the road's approach from (0, 0, -2) through (0, 0, -1) stands in
// for the missing ones, as at the start.
std::vector<RoadData> RoadCreateDatas(int n, int staF, int endF);
inline constexpr long kSearchStepsPerTile = 64;
}  // namespace ARoad

}  // namespace crowdpull
