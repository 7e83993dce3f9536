#pragma once
// SpatialHash: a uniform grid of cubic cells over unbounded space, stored as a hash table of
// buckets and rebuilt from scratch whenever the boxes move. Building and querying cost about
// linearly in the number of items; all storage is reused between builds.
//
// Cells that hash to the same bucket share it, so a bucket may hold items of other cells (and an
// item twice); callers test the boxes themselves. Items that would span too many cells are kept
// in a separate oversized list that every query must visit.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/shapes.h"

namespace engine {

struct CellRange {
  int x0, y0, z0, x1, y1, z1;

  long long count() const { return (long long)(x1 - x0 + 1) * (y1 - y0 + 1) * (z1 - z0 + 1); }
};

class SpatialHash {
 public:
  // A bucket entry: the item and the low corner cell of its range, kept together so a lookup
  // needs no second memory access to tell which cell an entry came from.
  struct Entry {
    std::uint32_t id;
    int x0, y0, z0;
  };

  static constexpr long long kMaxCellsPerItem = 64;

  // Inserts the items `ids` (indices into `boxes`) with cells of edge `cellSize`.
  void Build(std::span<const Aabb> boxes, std::span<const std::uint32_t> ids, float cellSize) {
    Fill(boxes, ids, cellSize, kMaxCellsPerItem, false);
  }
  // The same for lookups of single points: an item is filed in up to `maxCells` cells, and each
  // entry holds its own cell instead of the low corner of its range, so one bucket answers for
  // a point (entries of the point's cell: those whose cell is the point's).
  void BuildForPoints(std::span<const Aabb> boxes, std::span<const std::uint32_t> ids,
                      float cellSize, long long maxCells) {
    Fill(boxes, ids, cellSize, maxCells, true);
  }
  void Clear();
  // Only sets the cells' edge (as Build does), for working out cell ranges without filing.
  void SetCellSize(float cellSize);

  float cellSize() const { return cellSize_; }
  CellRange RangeOf(const Aabb& box) const {
    return {CellOf(box.min.x), CellOf(box.min.y), CellOf(box.min.z),
            CellOf(box.max.x), CellOf(box.max.y), CellOf(box.max.z)};
  }
  // The cell holding a point: x, y, z in a range's x0, y0, z0.
  CellRange CellAt(const Vector3& p) const {
    const int x = CellOf(p.x), y = CellOf(p.y), z = CellOf(p.z);
    return {x, y, z, x, y, z};
  }
  // False for a range whose item is kept in the oversized list instead of the cells.
  static bool FitsInGrid(const CellRange& range) {
    const long long n = range.count();
    return n > 0 && n <= kMaxCellsPerItem;
  }
  // The cell range an inserted item was filed under (valid for ids given to the last Build).
  const CellRange& ItemRange(std::uint32_t id) const { return ranges_[id]; }

  std::span<const Entry> Bucket(int x, int y, int z) const {
    if (buckets_.empty()) return {};
    std::uint32_t b;
    if (dense_) {
      const long long dx = (long long)x - low_[0], dy = (long long)y - low_[1],
                      dz = (long long)z - low_[2];
      if (dx < 0 || dy < 0 || dz < 0 || dx >= extent_[0] || dy >= extent_[1] || dz >= extent_[2])
        return {};
      b = std::uint32_t((dz * extent_[1] + dy) * extent_[0] + dx);
    } else {
      b = Hash(x, y, z) & mask_;
    }
    return {entries_.data() + starts_[b], entries_.data() + starts_[b + 1]};
  }
  // For a grid built for points with a bucket of its own for each cell: the ids filed in the
  // cell holding a point, packed (no cell to tell apart). Empty outside the filed cells' block.
  bool ownBuckets() const { return dense_ && ownCell_; }
  std::span<const std::uint32_t> CellIds(int x, int y, int z) const {
    return BucketIds(DenseBucketAt(x, y, z));
  }
  // The same in two halves for such a grid: the bucket of the cell holding a point (kNoBucket
  // outside the block; worked out without branches, so many can be asked in one pass), and the
  // ids in a bucket.
  static constexpr std::uint32_t kNoBucket = ~0u;
  std::uint32_t DenseBucketOf(const Vector3& p) const {
    return DenseBucketAt(CellOf(p.x), CellOf(p.y), CellOf(p.z));
  }
  // Asks for the bounds of bucket b, for a lookup some steps ahead.
  void PrefetchBucket(std::uint32_t b) const {
    if (b < starts_.size()) __builtin_prefetch(starts_.data() + b);
  }
  std::span<const std::uint32_t> BucketIds(std::uint32_t b) const {
    if (b == kNoBucket) return {};
    return {ids_.data() + starts_[b], ids_.data() + starts_[b + 1]};
  }
  const std::vector<std::uint32_t>& oversized() const { return oversized_; }
  bool empty() const { return entries_.empty() && oversized_.empty(); }

 private:
  void Fill(std::span<const Aabb> boxes, std::span<const std::uint32_t> ids, float cellSize,
            long long maxCells, bool ownCell);
  std::uint32_t DenseBucketAt(int x, int y, int z) const {
    // Cells are clamped to ±1e9, so the differences fit; one unsigned compare per axis tells
    // both sides of the block.
    const auto dx = std::uint64_t((long long)x - low_[0]),
               dy = std::uint64_t((long long)y - low_[1]),
               dz = std::uint64_t((long long)z - low_[2]);
    const bool inside = (dx < std::uint64_t(extent_[0])) & (dy < std::uint64_t(extent_[1])) &
                        (dz < std::uint64_t(extent_[2])) & !buckets_.empty();
    const auto b =
        std::uint32_t((dz * std::uint64_t(extent_[1]) + dy) * std::uint64_t(extent_[0]) + dx);
    return inside ? b : kNoBucket;
  }
  static std::uint32_t Hash(int x, int y, int z) {
    std::uint32_t h = std::uint32_t(x) * 0x8da6b343u + std::uint32_t(y) * 0xd8163841u +
                      std::uint32_t(z) * 0xcb1ab31fu;
    return h ^ (h >> 15);
  }
  int CellOf(float v) const {
    float c = v * inverseCell_;
    c = c > -1.0e9f ? c : -1.0e9f;  // NaN too
    c = c < 1.0e9f ? c : 1.0e9f;
    const int i = int(c);
    return i - (c < float(i));  // floor without a library call
  }

  float cellSize_ = 1, inverseCell_ = 1;
  std::uint32_t mask_ = 0;
  // Dense: the filed cells' bounding block is small enough to give every cell a bucket of its
  // own, at most as many as the hash table would have: no hashing, no shared buckets.
  bool dense_ = false;
  bool ownCell_ = false;
  std::vector<std::uint32_t> ids_;  // entries_' ids alone, for grids built for points
  int low_[3] = {0, 0, 0};
  long long extent_[3] = {0, 0, 0};
  std::vector<CellRange> ranges_;       // by item id
  std::vector<std::uint32_t> inGrid_;   // ids filed in cells
  std::vector<std::uint32_t> buckets_;  // scratch counts / fill cursors
  std::vector<std::uint32_t> starts_;   // bucket b holds entries_[starts_[b], starts_[b + 1])
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> oversized_;
};

// An edge length for the cells that suits boxes of these sizes: the median of their largest
// dimensions, so a typical box covers one to eight cells.
float SuggestCellSize(std::span<const Aabb> boxes, std::span<const std::uint32_t> ids,
                      std::vector<float>& scratch);
// The same given the median an earlier call found (`median`, NaN for none), which it updates:
// while that is still the median of the sizes, one counting pass tells so without selecting.
float SuggestCellSize(std::span<const Aabb> boxes, std::span<const std::uint32_t> ids,
                      std::vector<float>& scratch, float& median);

}  // namespace engine
