#pragma once
// LeanFlowField: the grid driver's frame (reset, integrate towards a destination, point every
// cell) on compact arrays: one byte of cost, two of best cost and one of direction per cell,
// with the same one-cell impassable border, the same passes and the same tie-breaking as
// FloatField. It is the floor the benchmarks hold FloatField's frame against; the tests check
// that it leaves the same fields.

#include <cstdint>
#include <vector>

#include "game/navigation/float_field.h"
#include "game/navigation/grid_direction.h"

namespace crowdpull {

class LeanFlowField {
 public:
  // The sizes and the costs of `from`'s cells (as they are now).
  explicit LeanFlowField(const FloatField& from);

  // Back to the cost pass's state, then both passes towards cell [x, y].
  void Frame(int x, int y);

  std::uint8_t cost(int x, int y) const { return cost_[Slot(x, y)]; }
  std::uint16_t bestCost(int x, int y) const { return best_[Slot(x, y)]; }
  const GridDirection* bestDirection(int x, int y) const {
    return GridDirection::AllDirections[direction_[Slot(x, y)]];
  }

 private:
  int Slot(int x, int y) const { return (x + 1) * stride_ + (y + 1); }
  void Reset();
  void Integrate(int start);
  void Flow();

  int w_, h_, stride_;
  std::vector<std::uint8_t> cost_;
  std::vector<std::uint16_t> best_;
  std::vector<std::uint8_t> direction_;  // index into GridDirection::AllDirections (0: None)
  int destination_ = -1;
  std::uint8_t destinationCost_ = 1;
  std::vector<std::vector<int>> buckets_;
  std::vector<std::uint32_t> keys_;
};

}  // namespace crowdpull
