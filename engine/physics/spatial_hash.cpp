#include "engine/physics/spatial_hash.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

void SpatialHash::Clear() {
  entries_.clear();
  oversized_.clear();
  std::fill(starts_.begin(), starts_.end(), 0u);
}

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
    if (const long long n = r.count(); n <= 0 || n > maxCells) {
      oversized_.push_back(id);
    } else {
      inGrid_.push_back(id);
      total += std::size_t(r.count());
    }
  }

  const std::size_t tableSize = std::bit_ceil(std::max<std::size_t>(16, total * 2));
  mask_ = std::uint32_t(tableSize - 1);
  buckets_.assign(tableSize, 0u);
  for (std::uint32_t id : inGrid_) {
    const CellRange& r = ranges_[id];
    for (int z = r.z0; z <= r.z1; ++z)
      for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) ++buckets_[Hash(x, y, z) & mask_];
  }
  starts_.resize(tableSize + 1);
  std::uint32_t sum = 0;
  for (std::size_t b = 0; b < tableSize; ++b) {
    starts_[b] = sum;
    sum += buckets_[b];
    buckets_[b] = starts_[b];  // now the fill cursor
  }
  starts_[tableSize] = sum;
  entries_.resize(sum);
  for (std::uint32_t id : inGrid_) {
    const CellRange& r = ranges_[id];
    for (int z = r.z0; z <= r.z1; ++z)
      for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x)
          entries_[buckets_[Hash(x, y, z) & mask_]++] =
              ownCell ? Entry{id, x, y, z} : Entry{id, r.x0, r.y0, r.z0};
  }
}

float SuggestCellSize(std::span<const Aabb> boxes, std::span<const std::uint32_t> ids,
                      std::vector<float>& scratch) {
  scratch.clear();
  for (std::uint32_t id : ids) {
    const Vector3 size = boxes[id].max - boxes[id].min;
    scratch.push_back(std::fmax(size.x, std::fmax(size.y, size.z)));
  }
  if (scratch.empty()) return 1;
  auto middle = scratch.begin() + std::ptrdiff_t(scratch.size() / 2);
  std::nth_element(scratch.begin(), middle, scratch.end());
  const float size = *middle;
  return std::isfinite(size) && size > 1e-3f ? size : 1.0f;
}

}  // namespace engine
