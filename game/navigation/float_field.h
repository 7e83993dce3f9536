#pragma once
// FloatField: a flow-field grid on the world's horizontal plane. Cell (x, y) covers world X from
// 2r·x to 2r·(x + 1) and world Z from 2r·y to 2r·(y + 1) (r = cellRadius), so the grid's lower
// corner sits at the world origin.
//
// Use: construct, CreateGrid(), CreateCostField() (physics probes on the layers "Impassible", 8,
// and "Terrain", 9), then CreateIntegrationField(destination) and CreateFlowField() as often as
// the destination changes. Both of those start from the values the cells hold: on a grid that
// saw other destinations, a cell keeps the lowest best cost it ever had (ResetIntegration()
// brings back the state the cost pass left, when that is not wanted).
//
// The cells live in one array with a one-cell border of impassable, unreached cells around the
// grid; their costs, best costs and directions live in one array each, which is all the passes
// read and write (a cell's fields read and write them there). The border is never handed out; it
// lets the passes visit neighbours without bounds tests, and behaves exactly as "outside the grid,
// left out": an impassable neighbour is skipped by the integration, and an unreached one never wins
// in the flow pass.
//
// A grid size below 1 × 1, a cell radius that is not above 0, or more than kMaxCells cells is
// refused by CreateGrid with a logged error; the field then has no cells, GetCellFromWorldPos
// gives nullptr and the passes do nothing.

#include <cstdint>
#include <vector>

#include "engine/math/vector2int.h"
#include "engine/math/vector3.h"
#include "game/navigation/cell.h"

namespace crowdpull {

class FloatField {
 public:
  static constexpr long kMaxCells = 1L << 24;

  FloatField(float cellRadius, engine::Vector2Int gridSize);
  // Moves keep destinationCell pointing at the same cell; a copy would point into the original.
  FloatField(FloatField&&) = default;
  FloatField& operator=(FloatField&&) = default;
  FloatField(const FloatField&) = delete;
  FloatField& operator=(const FloatField&) = delete;

  engine::Vector2Int gridSize() const { return gridSize_; }
  float cellRadius() const { return cellRadius_; }
  float cellDiametr;
  // The destination of the last integration pass, or nullptr.
  Cell* destinationCell = nullptr;

  // Whether CreateGrid made the cells.
  bool hasCells() const { return !cells_.empty(); }
  // The cell [x, y]; x in [0, gridSize.x), y in [0, gridSize.y) (an EngineError otherwise).
  Cell& grid(int x, int y);
  const Cell& grid(int x, int y) const;

  void CreateGrid();
  void CreateCostField();
  void CreateIntegrationField(Cell& destinationCell);
  void CreateFlowField();
  // Every cell back to best cost 65535 and direction None, and the last destination's cost back
  // to what it was before the integration pass set it to 0.
  void ResetIntegration();

  // The cell under a world position (y ignored); positions off the grid give the nearest border
  // cell. nullptr only when the field has no cells.
  Cell* GetCellFromWorldPos(const engine::Vector3& worldPos);

 private:
  friend class FlowPassesAsWritten;
  template <std::size_t N>
  std::vector<Cell*> GetNeighborCells(engine::Vector2Int nodeIndex,
                                      const std::array<const GridDirection*, N>& directions);
  Cell* GetCellAtRelativePos(engine::Vector2Int orignPos, engine::Vector2Int relativePos);
  int Index(int x, int y) const { return (x + 1) * stride_ + (y + 1); }
  // The slot of a cell of this field, or -1.
  int SlotOf(const Cell& cell) const;

  engine::Vector2Int gridSize_;
  float cellRadius_;
  int stride_ = 0;           // gridSize.y + 2: the distance between cells [x, y] and [x + 1, y]
  std::vector<Cell> cells_;  // (gridSize.x + 2) × (gridSize.y + 2), x outer, with the border
  // The cells' costs, best costs and directions (places in CellDirection::kTable), by slot: the
  // passes work on these alone.
  std::vector<std::uint8_t> cost_;
  std::vector<std::uint16_t> best_;
  std::vector<std::uint8_t> direction_;
  // The integration pass's cells by best cost modulo kBuckets, kept to reuse their memory.
  static constexpr unsigned kBuckets = 256;
  std::vector<std::vector<int>> buckets_;
  // The flow pass's keys for one column.
  std::vector<std::uint32_t> keys_;
  std::uint8_t destinationCost_ = 1;  // the last destination's cost before it became 0
};

}  // namespace crowdpull
