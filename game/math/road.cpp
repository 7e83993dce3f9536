/*
 * Lays road tiles one after another, each placed from the two cells before it and the direction of
 * the last tile. RoadCurPos and RoadCurRot do that geometry for fixed lists, straight runs and the
 * random search alike, and RoadDatasPos supplies the approach cells while the road is still too
 * short. The search uses the tile vector as a stack: a tile is pushed before its successors are
 * tried and popped if they all fail, so a failed search leaves the vector as it found it.
 */
#include "game/math/road.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/math/q.h"
#include "game/math/rnd.h"
#include "game/math/road_steps.h"

namespace crowdpull {

using engine::Quaternion;
using engine::Vector3;
using engine::Vector3Int;

// The table is indexed by the enum's value, so its rows must keep the order of RoadDir.
Vector3Int RoadDirOffset(RoadDir dir) {
  static constexpr std::array<Vector3Int, 9> kOffsets{{
      {-1, -1, 0},
      {0, -1, 1},
      {1, -1, 0},  // LD FD RD
      {-1, 0, 0},
      {0, 0, 1},
      {1, 0, 0},  // L F R
      {-1, 1, 0},
      {0, 1, 1},
      {1, 1, 0},  // LU FU RU
  }};
  return kOffsets[size_t(dir)];
}

namespace road {

namespace {

// Height is dropped so that a slope does not tilt the frame in which the next offset is turned.
Vector3 Horizontal(Vector3Int from, Vector3Int to) {
  return Vector3(float(to.x - from.x), 0, float(to.z - from.z));
}

}  // namespace

Vector3Int RoadCurPos(RoadDir prvDir, Vector3Int prvPrvPos, Vector3Int prvPos) {
  const Quaternion facing = Q::LookRot(Horizontal(prvPrvPos, prvPos));
  const Vector3 p = Vector3(prvPos) + facing * Vector3(RoadDirOffset(prvDir));
  // Rotation leaves small float errors, and a plain cast would cut 0.9999999 down to 0. Going from
  // (0, 0, 0) to (1, 0, 0), direction R turns the offset (1, 0, 0) into (0, 0, -1) and gives (1,
  // 0, -1).
  return Vector3Int(int(std::nearbyint(p.x)), int(std::nearbyint(p.y)), int(std::nearbyint(p.z)));
}

Quaternion RoadCurRot(Vector3Int prvPos, Vector3Int curPos) {
  return Q::LookRot(Horizontal(prvPos, curPos));
}

Vector3Int RoadDatasPos(const std::vector<RoadData>& datas, int i) {
  return i < 0 ? Vector3Int(0, 0, i) : datas[size_t(i)].pos;
}

bool RoadIsOverlap(RoadDir prvDir, Vector3Int prvPrvPos, Vector3Int prvPos,
                   const std::vector<RoadDir>& dirs, const std::vector<RoadData>& datas) {
  // The cells the tiles of dirs would take.
  std::vector<Vector3Int> cells;
  cells.reserve(dirs.size());
  for (size_t i = 0; i < dirs.size(); ++i) {
    if (i == 0) {
      cells.push_back(RoadCurPos(prvDir, prvPrvPos, prvPos));
    } else {
      // The second cell is entered from the existing tile at prvPos, since only one new cell lies
      // behind it.
      const Vector3Int twoBack = i == 1 ? prvPos : cells[i - 2];
      cells.push_back(RoadCurPos(dirs[i - 1], twoBack, cells[i - 1]));
    }
  }
  const Vector3Int up(0, 1, 0), up2(0, 2, 0);
  for (const RoadData& t : datas) {
    for (size_t i = 0; i < cells.size(); ++i) {
      const Vector3Int c = cells[i];
      const RoadDir d = dirs[i];
      if (t.pos == c) return true;
      if (RoadDirUp(d)) {
        // A rising tile needs the cell above it free. A falling tile two levels up needs that same
        // cell, so the pair collides although neither occupies it.
        if (t.pos == c + up || (t.pos == c + up2 && RoadDirDown(t.dir))) return true;
      } else if (RoadDirDown(d)) {
        if (t.pos == c - up || (t.pos == c - up2 && RoadDirUp(t.dir))) return true;
      } else {
        // A level tile collides with a falling tile directly above or a rising one directly below,
        // because its own cell is the space they keep clear.
        if ((t.pos == c + up && RoadDirDown(t.dir)) || (t.pos == c - up && RoadDirUp(t.dir)))
          return true;
      }
    }
  }
  return false;
}

void RoadAddDatas(RoadDir prvDir, Vector3Int prvPrvPos, Vector3Int prvPos,
                  const std::vector<RoadDir>& dirs, std::vector<RoadData>& datas, RoadDir& curDir,
                  Vector3Int& prvPosOut, Vector3Int& curPos) {
  RoadDir lastDir = prvDir;
  Vector3Int twoBack = prvPrvPos, oneBack = prvPos;
  for (RoadDir d : dirs) {
    const Vector3Int cell = RoadCurPos(lastDir, twoBack, oneBack);
    datas.emplace_back(d, cell, RoadCurRot(oneBack, cell));
    lastDir = d;
    twoBack = oneBack;
    oneBack = cell;
  }
  curDir = lastDir;
  prvPosOut = twoBack;
  curPos = oneBack;
}

void RoadCreateData(RoadDir prvDir, RoadDir curDir, Vector3Int prvPrvPos, Vector3Int prvPos,
                    int iLen, int len, std::vector<RoadData>& datas, RoadSearch& search) {
  if (search.isDone) return;
  // Completion is tested before the step budget, so a road finished on its last step still counts,
  // and a length of 0 succeeds at once.
  if (iLen >= len) {
    search.isDone = true;
    return;
  }
  if (search.stepsLeft <= 0) return;
  --search.stepsLeft;
  const Vector3Int pos = RoadCurPos(prvDir, prvPrvPos, prvPos);
  // The two extra F entries look ahead: a tile is accepted only if the cell it leads to and the
  // one straight after that are clear too.
  if (RoadIsOverlap(prvDir, prvPrvPos, prvPos, {curDir, RoadDir::F, RoadDir::F}, datas)) return;
  datas.emplace_back(curDir, pos, RoadCurRot(prvPos, pos));
  std::array<RoadDir, 9> order{RoadDir::LD, RoadDir::FD, RoadDir::RD, RoadDir::L, RoadDir::F,
                               RoadDir::R,  RoadDir::LU, RoadDir::FU, RoadDir::RU};
  for (size_t i = 0; i < order.size(); ++i) std::swap(order[i], order[size_t(Rnd::Idx(9))]);
  // Once a branch completes the road, the remaining calls return at once through isDone.
  for (RoadDir d : order) RoadCreateData(curDir, d, prvPos, pos, iLen + 1, len, datas, search);
  if (!search.isDone) datas.pop_back();
}

}  // namespace road

std::vector<RoadData> ARoad::RoadDirs2Datas(const std::vector<RoadDir>& dirs) {
  std::vector<RoadData> datas;
  datas.reserve(dirs.size());
  RoadDir lastDir = RoadDir::F;
  for (size_t k = 0; k < dirs.size(); ++k) {
    const int i = int(k);
    const Vector3Int prv = road::RoadDatasPos(datas, i - 1);
    const Vector3Int pos = road::RoadCurPos(lastDir, road::RoadDatasPos(datas, i - 2), prv);
    datas.emplace_back(dirs[k], pos, road::RoadCurRot(prv, pos));
    lastDir = dirs[k];
  }
  return datas;
}

std::vector<RoadData> ARoad::RoadCreateDatas(int n, int staF, int endF) {
  n = std::max(n, 0);
  staF = std::clamp(staF, 0, n);
  // The start run takes its share first: n = 10, staF = 7 and endF = 5 leave endF = 3 and nothing
  // to search.
  endF = std::clamp(endF, 0, n - staF);
  const int len = n - staF - endF;
  std::vector<RoadData> datas;
  datas.reserve(size_t(n));
  // The size is read at each call, so last(1) follows the growing road; on an empty one it gives
  // (0, 0, -1).
  auto last = [&](int back) { return road::RoadDatasPos(datas, int(datas.size()) - back); };
  for (int i = 0; i < staF; ++i) {
    const Vector3Int pos = road::RoadCurPos(RoadDir::F, last(2), last(1));
    datas.emplace_back(RoadDir::F, pos, road::RoadCurRot(last(1), pos));
  }
  road::RoadSearch search{false, kSearchStepsPerTile * std::max(len, 1)};
  road::RoadCreateData(RoadDir::F, RoadDir::F, last(2), last(1), 0, len, datas, search);
  const RoadDir lastDir = datas.empty() ? RoadDir::F : datas.back().dir;
  RoadDir curDir;
  Vector3Int prvPos, curPos;
  road::RoadAddDatas(lastDir, last(2), last(1), std::vector<RoadDir>(size_t(endF), RoadDir::F),
                     datas, curDir, prvPos, curPos);
  return datas;
}

}  // namespace crowdpull
