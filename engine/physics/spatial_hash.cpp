/*
 * Files boxes into grid cells by a counting sort and picks a cell size that suits the boxes. Fill
 * works out each item's cell range, sets aside items that span too many cells, chooses between one
 * bucket per cell and a hashed table, then counts, sums and writes the entries. Its counting and
 * writing passes must walk the same cells through the same bucket function, or the write cursors
 * would run into neighbouring buckets.
 */
#include "engine/physics/spatial_hash.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace engine {

// The starts are zeroed, not dropped: buckets_ keeps its size, so a lookup after this still reads
// starts_ and must get an empty span.
void SpatialHash::Clear() {
  entries_.clear();
  oversized_.clear();
  std::fill(starts_.begin(), starts_.end(), 0u);
}

// A NaN fails the comparison as well and gets the minimum edge, which keeps the inverse finite.
void SpatialHash::SetCellSize(float cellSize) {
  cellSize_ = cellSize > 1e-4f ? cellSize : 1e-4f;
  inverseCell_ = 1.0f / cellSize_;
}

void SpatialHash::Fill(std::span<const Aabb> boxes, std::span<const std::uint32_t> ids,
                       float cellSize, long long maxCells, bool ownCell) {
  SetCellSize(cellSize);
  if (ranges_.size() < boxes.size()) ranges_.resize(boxes.size());
  inGrid_.clear();
  oversized_.clear();

  std::size_t total = 0;
  for (std::uint32_t id : ids) {
    const CellRange r = RangeOf(boxes[id]);
    ranges_[id] = r;
    // A box with min above max can count no cells (x0 = 3, x1 = 2 gives 0). The loops below would
    // file it nowhere, so it goes where every query looks.
    if (const long long n = r.count(); n <= 0 || n > maxCells) {
      oversized_.push_back(id);
    } else {
      inGrid_.push_back(id);
      total += std::size_t(r.count());
    }
  }

  // A power of two, so that `& mask_` can stand in for a modulo: 100 filings give 200, rounded up
  // to 256 buckets with mask 255.
  std::size_t tableSize = std::bit_ceil(std::max<std::size_t>(16, total * 2));
  mask_ = std::uint32_t(tableSize - 1);
  dense_ = false;
  if (!inGrid_.empty()) {
    int lo[3] = {ranges_[inGrid_[0]].x0, ranges_[inGrid_[0]].y0, ranges_[inGrid_[0]].z0};
    int hi[3] = {ranges_[inGrid_[0]].x1, ranges_[inGrid_[0]].y1, ranges_[inGrid_[0]].z1};
    for (std::uint32_t id : inGrid_) {
      const CellRange& r = ranges_[id];
      lo[0] = std::min(lo[0], r.x0), lo[1] = std::min(lo[1], r.y0), lo[2] = std::min(lo[2], r.z0);
      hi[0] = std::max(hi[0], r.x1), hi[1] = std::max(hi[1], r.y1), hi[2] = std::max(hi[2], r.z1);
    }
    long long cells = 1;
    for (int axis = 0; axis < 3; ++axis) {
      extent_[axis] = (long long)hi[axis] - lo[axis] + 1;
      low_[axis] = lo[axis];
      // Stopping once past tableSize keeps the product from overflowing. With 256 buckets, a block
      // of 10 x 5 x 5 cells is dense and shrinks the table to 250.
      cells =
          extent_[axis] > (long long)tableSize ? (long long)tableSize + 1 : cells * extent_[axis];
      if (cells > (long long)tableSize) break;
    }
    if (cells <= (long long)tableSize) {
      dense_ = true;
      tableSize = std::size_t(cells);
    }
  }
  auto bucketOf = [&](int x, int y, int z) {
    return dense_
               ? std::uint32_t((((long long)z - low_[2]) * extent_[1] + ((long long)y - low_[1])) *
                                   extent_[0] +
                               ((long long)x - low_[0]))
               : Hash(x, y, z) & mask_;
  };
  buckets_.assign(tableSize, 0u);
  for (std::uint32_t id : inGrid_) {
    const CellRange& r = ranges_[id];
    for (int z = r.z0; z <= r.z1; ++z)
      for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) ++buckets_[bucketOf(x, y, z)];
  }
  starts_.resize(tableSize + 1);
  std::uint32_t sum = 0;
  for (std::size_t b = 0; b < tableSize; ++b) {
    starts_[b] = sum;
    sum += buckets_[b];
    // Counts 2, 0, 3 become starts 0, 2, 2 and a final 5; the extra last start closes the last
    // bucket.
    buckets_[b] = starts_[b];  // now the fill cursor
  }
  starts_[tableSize] = sum;
  entries_.resize(sum);
  ownCell_ = ownCell;
  ids_.resize(ownCell ? sum : 0);
  for (std::uint32_t id : inGrid_) {
    const CellRange& r = ranges_[id];
    for (int z = r.z0; z <= r.z1; ++z)
      for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) {
          const std::uint32_t at = buckets_[bucketOf(x, y, z)]++;
          entries_[at] = ownCell ? Entry{id, x, y, z} : Entry{id, r.x0, r.y0, r.z0};
          if (ownCell) ids_[at] = id;
        }
  }
}

namespace {

// std::fmax (NaN loses to a number) without the library call it compiles to.
float Larger(float a, float b) { return a >= b || b != b ? a : b; }

}  // namespace

float SuggestCellSize(std::span<const Aabb> boxes, std::span<const std::uint32_t> ids,
                      std::vector<float>& scratch) {
  // NaN compares false with every size, so both counts stay zero and the selection always runs.
  float median = std::numeric_limits<float>::quiet_NaN();
  return SuggestCellSize(boxes, ids, scratch, median);
}

float SuggestCellSize(std::span<const Aabb> boxes, std::span<const std::uint32_t> ids,
                      std::vector<float>& scratch, float& median) {
  scratch.resize(ids.size());
  // Counted on the way: the sizes below the last median, equal to it, and not numbers.
  std::size_t below = 0, equal = 0, nans = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const Vector3 size = boxes[ids[i]].max - boxes[ids[i]].min;
    const float edge = Larger(size.x, Larger(size.y, size.z));
    scratch[i] = edge;
    below += edge < median;
    equal += edge == median;
    nans += edge != edge;
  }
  if (scratch.empty()) return 1;
  // Sizes 1, 2, 2, 5 with last median 2: k = 2, below = 1, equal = 2, so 2 still stands.
  const std::size_t k = scratch.size() / 2;
  // Without NaNs the k-th smallest is one value: the last median is it exactly when fewer than
  // k + 1 sizes lie below it and more than k lie at or below it.
  if (nans > 0 || !(below <= k && k < below + equal)) {
    auto middle = scratch.begin() + std::ptrdiff_t(k);
    std::nth_element(scratch.begin(), middle, scratch.end());
    median = *middle;
  }
  // Only the returned edge falls back to 1; `median` keeps the raw value for the next call's
  // count.
  return std::isfinite(median) && median > 1e-3f ? median : 1.0f;
}

}  // namespace engine
