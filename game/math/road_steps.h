#pragma once
// The steps that lay and search roads (see road.h), kept apart from A's public face.

#include <vector>

#include "game/math/road.h"

namespace crowdpull::road {

// The cell of the tile that follows a tile at prvPos, entered from prvPrvPos, continuing by
// prvDir: the direction's offset in the frame that faces along the horizontal step from prvPrvPos
// to prvPos, rounded to the nearest cell (ties to even).
engine::Vector3Int RoadCurPos(RoadDir prvDir, engine::Vector3Int prvPrvPos,
                              engine::Vector3Int prvPos);
// The facing of a tile at curPos entered from prvPos: along the horizontal step between them.
engine::Quaternion RoadCurRot(engine::Vector3Int prvPos, engine::Vector3Int curPos);
// datas[i].pos, or (0, 0, i) for a negative i (the road's approach).
engine::Vector3Int RoadDatasPos(const std::vector<RoadData>& datas, int i);

// Whether the tiles dirs would place after the tile at prvPos (entered from prvPrvPos, going
// on by prvDir) share a cell with an existing tile, or cross the space a sloping tile keeps clear
// above or below it.
bool RoadIsOverlap(RoadDir prvDir, engine::Vector3Int prvPrvPos, engine::Vector3Int prvPos,
                   const std::vector<RoadDir>& dirs, const std::vector<RoadData>& datas);

// Appends the tiles of dirs after the tile at prvPos; curDir, prvPos and curPos end as the last
// tile's direction, the cell before the last and the last cell.
void RoadAddDatas(RoadDir prvDir, engine::Vector3Int prvPrvPos, engine::Vector3Int prvPos,
                  const std::vector<RoadDir>& dirs, std::vector<RoadData>& datas, RoadDir& curDir,
                  engine::Vector3Int& prvPosOut, engine::Vector3Int& curPos);

// The random search's state: whether the road is complete, and the steps it may still take.
struct RoadSearch {
  bool isDone = false;
  long stepsLeft = 0;
};

// One step of the random search: places a tile of curDir after prvPos unless that collides, then
// tries the nine directions in a shuffled order for the next tile, and takes the tile back when
// none of them completes the road. Once the steps run out, every open step fails.
void RoadCreateData(RoadDir prvDir, RoadDir curDir, engine::Vector3Int prvPrvPos,
                    engine::Vector3Int prvPos, int iLen, int len, std::vector<RoadData>& datas,
                    RoadSearch& search);

}  // namespace crowdpull::road
