#include "game/navigation/float_field.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/error.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics.h"

namespace crowdpull {

using engine::Vector2Int;
using engine::Vector3;

namespace {

constexpr int kImpassibleLayer = 8;
constexpr int kTerrainLayer = 9;
constexpr int kTerrainCost = 3;

// A share in [0, 1]; NaN counts as 0.
float Share(float value) {
  if (!(value > 0)) return 0;
  return value < 1 ? value : 1;
}

}  // namespace

FloatField::FloatField(float cellRadius, Vector2Int gridSize)
    : cellDiametr(cellRadius + cellRadius), gridSize_(gridSize), cellRadius_(cellRadius) {}

Cell& FloatField::grid(int x, int y) {
  if (x < 0 || y < 0 || x >= gridSize_.x || y >= gridSize_.y || cells_.empty())
    throw engine::EngineError("FloatField: no cell [" + std::to_string(x) + ", " +
                              std::to_string(y) + "] in a grid of " + std::to_string(gridSize_.x) +
                              " × " + std::to_string(gridSize_.y) +
                              (cells_.empty() ? " without cells" : ""));
  return cells_[Index(x, y)];
}

const Cell& FloatField::grid(int x, int y) const {
  return const_cast<FloatField*>(this)->grid(x, y);
}

void FloatField::CreateGrid() {
  cells_.clear();
  cost_.clear();
  best_.clear();
  direction_.clear();
  destinationCell = nullptr;
  const bool sizeOk =
      gridSize_.x >= 1 && gridSize_.y >= 1 && long(gridSize_.x) * long(gridSize_.y) <= kMaxCells;
  if (!sizeOk || !(cellRadius_ > 0) || !std::isfinite(cellRadius_)) {
    engine::Debug::LogError("FloatField: cannot make a grid of " + std::to_string(gridSize_.x) +
                            " × " + std::to_string(gridSize_.y) + " cells of radius " +
                            std::to_string(cellRadius_) +
                            "; it needs at least 1 × 1 cells, at most " +
                            std::to_string(kMaxCells) + " in all, and a radius above 0");
    return;
  }
  stride_ = gridSize_.y + 2;
  const size_t slots = size_t(gridSize_.x + 2) * size_t(stride_);
  // The columns first, then the cells bound to them (neither moves again until the next grid).
  cost_.assign(slots, Cell::kImpassable);
  best_.assign(slots, Cell::kUnreached);
  direction_.assign(slots, CellDirection::IndexOf(&GridDirection::None));
  cells_.assign(slots, Cell());
  for (size_t slot = 0; slot < slots; ++slot)
    cells_[slot].Bind(&cost_[slot], &best_[slot], &direction_[slot]);
  for (int x = 0; x < gridSize_.x; ++x)
    for (int y = 0; y < gridSize_.y; ++y) {
      Cell& cell = cells_[Index(x, y)];
      cell.worldPos =
          Vector3(cellDiametr * float(x) + cellRadius_, 0, cellDiametr * float(y) + cellRadius_);
      cell.gridIndex = Vector2Int(x, y);
      cell.cost = 1;
    }
}

void FloatField::CreateCostField() {
  if (cells_.empty()) return;
  const int mask = engine::LayerMask::GetMask({"Impassible", "Terrain"});
  const Vector3 halfExtents(cellRadius_, cellRadius_, cellRadius_);
  // Probe the walls where they stand now, not where the last physics step saw them.
  engine::Physics::SyncTransforms();
  for (int x = 0; x < gridSize_.x; ++x) {
    for (int y = 0; y < gridSize_.y; ++y) {
      Cell& cell = cells_[Index(x, y)];
      bool terrainApplied = false;
      for (engine::Collider* collider : engine::Physics::OverlapBox(
               cell.worldPos, halfExtents, engine::Quaternion::identity(), mask)) {
        const int layer = collider->gameObject()->layer();
        if (layer == kImpassibleLayer) {
          cell.IncreaseCost(Cell::kImpassable);
        } else if (!terrainApplied && layer == kTerrainLayer) {
          cell.IncreaseCost(kTerrainCost);
          terrainApplied = true;
        }
      }
    }
  }
}

int FloatField::SlotOf(const Cell& cell) const {
  if (cells_.empty() || &cell < cells_.data() || &cell >= cells_.data() + cells_.size()) return -1;
  const int slot = int(&cell - cells_.data());
  const int x = slot / stride_ - 1, y = slot % stride_ - 1;
  return x >= 0 && y >= 0 && x < gridSize_.x && y < gridSize_.y ? slot : -1;
}

// The pass as first written relaxes the four cardinal neighbours (North, East, South, West) from
// a first-in-first-out queue, queueing a cell again each time its best cost drops. Its result does
// not depend on the order of the relaxations: a cell ends at the lower of the best cost it held
// and the cheapest path to it from the destination whose every cell on the way was lowered by the
// pass (the cells it lowers are exactly those such a path reaches more cheaply than they held).
// So this pass takes the cells in order of their cost instead (buckets by cost, modulo 256, since
// one step costs at most 254): each cell's neighbours are visited once, from its final value,
// however uneven the costs, where the queue revisits cells whose cost dropped again. Neighbours
// are addressed by slot offsets; the border stands in for the positions outside the grid (it is
// impassable, so it is never entered).
void FloatField::CreateIntegrationField(Cell& destination) {
  const int start = SlotOf(destination);
  if (start < 0) {
    engine::Debug::LogError("FloatField: the destination is not a cell of this grid");
    return;
  }
  destinationCell = &destination;
  destinationCost_ = destination.cost;
  destination.cost = 0;
  destination.bestCost = 0;

  const int offsets[4] = {1, stride_, -1, -stride_};  // North, East, South, West
  const std::uint8_t* cost = cost_.data();
  std::uint16_t* best = best_.data();
  buckets_.resize(kBuckets);
  buckets_[0].push_back(start);
  size_t pending = 1;
  for (unsigned d = 0; pending > 0; ++d) {
    std::vector<int>& bucket = buckets_[d % kBuckets];
    // A neighbour of cost 0 (an earlier destination) joins this same bucket: read its size anew.
    for (size_t i = 0; i < bucket.size(); ++i) {
      const int slot = bucket[i];
      --pending;
      if (best[slot] != d) continue;  // lowered again since: its later entry counts
      for (int offset : offsets) {
        const int next = slot + offset;
        if (cost[next] == Cell::kImpassable) continue;
        const unsigned sum = d + cost[next];
        if (sum < best[next]) {
          best[next] = std::uint16_t(sum);
          buckets_[sum % kBuckets].push_back(next);
          ++pending;
        }
      }
    }
    bucket.clear();
  }
}

// Each cell takes the first strictly cheapest of itself and its eight neighbours, in the order of
// AllDirections; when that is itself, it keeps its direction. The pass reads only best costs and
// writes only directions, so the order of the cells does not matter.
//
// It goes column by column (x) over the best-cost column, where a column and its two neighbours
// lie side by side, border included. A neighbour's key is cost · 8 + its place in the order; the
// least key is the first of the cheapest, found without a branch per neighbour.
void FloatField::CreateFlowField() {
  if (cells_.empty()) return;
  const std::uint16_t* best = best_.data();
  keys_.resize(size_t(stride_));
  std::uint32_t* keys = keys_.data();
  for (int x = 0; x < gridSize_.x; ++x) {
    // Column x with its border cell below and above, and its neighbours: the border columns
    // stand beside the first and the last.
    const std::uint16_t* here = best + size_t(x + 1) * size_t(stride_);
    const std::uint16_t* east = here + stride_;
    const std::uint16_t* west = here - stride_;
    const int h = gridSize_.y;
    for (int j = 1; j <= h; ++j) {
      std::uint32_t least = std::uint32_t(here[j + 1]) << 3;            // North
      least = std::min(least, (std::uint32_t(east[j + 1]) << 3) | 1u);  // NorthEast
      least = std::min(least, (std::uint32_t(east[j]) << 3) | 2u);      // East
      least = std::min(least, (std::uint32_t(east[j - 1]) << 3) | 3u);  // SouthEast
      least = std::min(least, (std::uint32_t(here[j - 1]) << 3) | 4u);  // South
      least = std::min(least, (std::uint32_t(west[j - 1]) << 3) | 5u);  // SouthWest
      least = std::min(least, (std::uint32_t(west[j]) << 3) | 6u);      // West
      least = std::min(least, (std::uint32_t(west[j + 1]) << 3) | 7u);  // NorthWest
      keys[j] = least;
    }
    // The eight sit in the direction table after None, in the order of the keys.
    std::uint8_t* direction = direction_.data() + size_t(x + 1) * size_t(stride_);
    for (int j = 1; j <= h; ++j)
      if ((keys[j] >> 3) < here[j]) direction[j] = std::uint8_t((keys[j] & 7u) + 1);
  }
}

void FloatField::ResetIntegration() {
  if (cells_.empty()) return;
  if (destinationCell) destinationCell->cost = destinationCost_;
  destinationCell = nullptr;
  const std::uint8_t none = CellDirection::IndexOf(&GridDirection::None);
  for (int x = 0; x < gridSize_.x; ++x) {
    const auto column = std::ptrdiff_t(Index(x, 0));
    std::fill_n(best_.begin() + column, gridSize_.y, Cell::kUnreached);
    std::fill_n(direction_.begin() + column, gridSize_.y, none);
  }
}

Cell* FloatField::GetCellFromWorldPos(const Vector3& worldPos) {
  if (cells_.empty()) return nullptr;
  const float percentX = Share(worldPos.x / (cellDiametr * float(gridSize_.x)));
  const float percentY = Share(worldPos.z / (cellDiametr * float(gridSize_.y)));
  const int x = std::min(int(std::floor(percentX * float(gridSize_.x))), gridSize_.x - 1);
  const int y = std::min(int(std::floor(percentY * float(gridSize_.y))), gridSize_.y - 1);
  return &cells_[Index(x, y)];
}

template <std::size_t N>
std::vector<Cell*> FloatField::GetNeighborCells(
    Vector2Int nodeIndex, const std::array<const GridDirection*, N>& directions) {
  std::vector<Cell*> neighbours;
  for (const GridDirection* d : directions)
    if (Cell* c = GetCellAtRelativePos(nodeIndex, d->Vector)) neighbours.push_back(c);
  return neighbours;
}

template std::vector<Cell*> FloatField::GetNeighborCells(
    Vector2Int, const std::array<const GridDirection*, 4>&);
template std::vector<Cell*> FloatField::GetNeighborCells(
    Vector2Int, const std::array<const GridDirection*, 9>&);

Cell* FloatField::GetCellAtRelativePos(Vector2Int orignPos, Vector2Int relativePos) {
  const Vector2Int p(orignPos.x + relativePos.x, orignPos.y + relativePos.y);
  if (p.x < 0 || p.y < 0 || p.x >= gridSize_.x || p.y >= gridSize_.y || cells_.empty())
    return nullptr;
  return &cells_[Index(p.x, p.y)];
}

}  // namespace crowdpull
