/*
 * Works out the cost of travelling from the grid's cells to one destination, then the neighbour
 * each should step to. The arrays hold the grid column by column inside an impassable border, so
 * neighbours are read at fixed offsets without bounds tests. Frame runs the three passes in the
 * one order that works: directions need finished costs, and costs need cleared arrays.
 */
#include "tests/game/navigation/lean/lean_flow_field.h"

#include <algorithm>

namespace crowdpull {

namespace {
constexpr unsigned kBuckets = 256;  // one step costs at most 254
}

LeanFlowField::LeanFlowField(const FloatField& from)
    : w_(from.gridSize().x), h_(from.gridSize().y), stride_(from.gridSize().y + 2) {
  // For a 6 by 4 grid the stride is 6, which gives 48 slots, with cell (0, 0) at slot 7.
  const size_t slots = size_t(w_ + 2) * size_t(stride_);
  cost_.assign(slots, Cell::kImpassable);
  best_.assign(slots, Cell::kUnreached);
  direction_.assign(slots, 0);
  for (int x = 0; x < w_; ++x)
    for (int y = 0; y < h_; ++y) cost_[Slot(x, y)] = from.grid(x, y).cost;
  buckets_.resize(kBuckets);
  keys_.resize(size_t(stride_));
}

void LeanFlowField::Frame(int x, int y) {
  Reset();
  Integrate(Slot(x, y));
  Flow();
}

void LeanFlowField::Reset() {
  // Integrate zeroed this cell's cost, so it is put back before the next run overwrites the saved
  // value.
  if (destination_ >= 0) cost_[size_t(destination_)] = destinationCost_;
  destination_ = -1;
  for (int x = 0; x < w_; ++x) {
    const size_t column = size_t(Slot(x, 0));
    std::fill_n(best_.begin() + std::ptrdiff_t(column), h_, Cell::kUnreached);
    std::fill_n(direction_.begin() + std::ptrdiff_t(column), h_, std::uint8_t(0));
  }
}

// Cells in order of their best cost, each relaxing its four cardinal neighbours once.
void LeanFlowField::Integrate(int start) {
  destination_ = start;
  destinationCost_ = cost_[size_t(start)];
  cost_[size_t(start)] = 0;
  best_[size_t(start)] = 0;
  const int offsets[4] = {1, stride_, -1, -stride_};
  std::uint8_t* cost = cost_.data();
  std::uint16_t* best = best_.data();
  buckets_[0].push_back(start);
  size_t pending = 1;
  // Waiting sums never exceed d + 254, so the buckets can be reused in a circle: at d = 250 a step
  // of 10 lands in 260 % 256 = 4, already emptied.
  for (unsigned d = 0; pending > 0; ++d) {
    std::vector<int>& bucket = buckets_[d % kBuckets];
    for (size_t i = 0; i < bucket.size(); ++i) {
      const int slot = bucket[i];
      --pending;
      // A cell queued at 9 and later at 5 is still listed under 9; that stale entry is skipped.
      if (best[slot] != d) continue;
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

// The first strictly cheapest of a cell and its eight neighbours, in the order of AllDirections.
void LeanFlowField::Flow() {
  const std::uint16_t* best = best_.data();
  for (int x = 0; x < w_; ++x) {
    const std::uint16_t* here = best + size_t(x + 1) * size_t(stride_);
    const std::uint16_t* east = here + stride_;
    const std::uint16_t* west = here - stride_;
    std::uint8_t* direction = direction_.data() + size_t(x + 1) * size_t(stride_);
    for (int j = 1; j <= h_; ++j) {
      // The order sits in the low three bits, so the minimum also settles ties: costs of 5 at [j +
      // 1] and east give 40 and 42, and 40 wins.
      std::uint32_t least = std::uint32_t(here[j + 1]) << 3;
      least = std::min(least, (std::uint32_t(east[j + 1]) << 3) | 1u);
      least = std::min(least, (std::uint32_t(east[j]) << 3) | 2u);
      least = std::min(least, (std::uint32_t(east[j - 1]) << 3) | 3u);
      least = std::min(least, (std::uint32_t(here[j - 1]) << 3) | 4u);
      least = std::min(least, (std::uint32_t(west[j - 1]) << 3) | 5u);
      least = std::min(least, (std::uint32_t(west[j]) << 3) | 6u);
      least = std::min(least, (std::uint32_t(west[j + 1]) << 3) | 7u);
      keys_[size_t(j)] = least;
    }
    // A cell with no cheaper neighbour, such as the destination, keeps the 0 from Reset.
    for (int j = 1; j <= h_; ++j)
      if ((keys_[size_t(j)] >> 3) < here[j])
        direction[j] = std::uint8_t((keys_[size_t(j)] & 7u) + 1);
  }
}

}  // namespace crowdpull
