#include "game/navigation/poisson_disc_sampling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace crowdpull {

using engine::Vector2;

namespace {

constexpr float kSqrt2 = 1.4142135f;
// A point just inside the region's far edge can divide into the cell count itself; it is filed
// in the last cell.
//
// Two cells of margin around the occupancy grid, so the 5 × 5 look-around needs no clamping.
constexpr int kMargin = 2;
// An empty cell holds this far-away point: its squared distance to any candidate overflows to
// infinity, which is never below radius².
constexpr float kFar = -1e30f;

// The occupancy grid's size, or (0, 0) with a logged error when the arguments make none.
bool GridSize(float radius, Vector2 size, int& w, int& h) {
  const float cellSize = radius / kSqrt2;
  const bool finite = std::isfinite(radius) && std::isfinite(size.x) && std::isfinite(size.y);
  if (!finite || !(radius > 0)) {
    engine::Debug::LogError("PoissonDiscSampling: no points for radius " + std::to_string(radius) +
                            " over " + std::to_string(size.x) + " × " + std::to_string(size.y) +
                            "; the radius must be above 0 and the sizes finite");
    return false;
  }
  const double cw = std::ceil(double(size.x) / cellSize), ch = std::ceil(double(size.y) / cellSize);
  if (cw * ch > double(PoissonDiscSampling::kMaxGridCells)) {
    engine::Debug::LogError("PoissonDiscSampling: a region of " + std::to_string(size.x) + " × " +
                            std::to_string(size.y) + " at radius " + std::to_string(radius) +
                            " needs too many cells; no points");
    return false;
  }
  w = std::max(0, int(cw));
  h = std::max(0, int(ch));
  return true;
}

}  // namespace

// The active list of the method this follows is only ever used for its length: an entry is
// picked (one draw) and, after a round without success, removed. A count does the same work, and
// the occupancy grid keeps each cell's point itself rather than its index, so the look-around
// reads one array. Same draws, same tests, same points in the same order.
std::vector<Vector2> PoissonDiscSampling::GeneratePoints(float radius, Vector2 sampleRegionSize,
                                                         float /*regionRadius*/,
                                                         int numSamplesBeforeRejection) {
  std::vector<Vector2> points;
  int w = 0, h = 0;
  if (!GridSize(radius, sampleRegionSize, w, h)) return points;
  const float cellSize = radius / kSqrt2;
  const float r2 = radius * radius;
  const int stride = h + 2 * kMargin;
  std::vector<Vector2> cells(size_t(w + 2 * kMargin) * size_t(stride), Vector2(kFar, kFar));
  // The 5 × 5 cells about the candidate's, nearest first: a candidate too close to a point is
  // usually too close to one in its own cell or next to it, and the answer does not depend on
  // the order of the look.
  std::array<int, 25> lookAround{};
  {
    size_t i = 0;
    for (int ring = 0; ring <= 2; ++ring)
      for (int x = -2; x <= 2; ++x)
        for (int y = -2; y <= 2; ++y)
          if (std::max(std::abs(x), std::abs(y)) == ring) lookAround[i++] = x * stride + y;
  }
  const Vector2 centre = sampleRegionSize / 2;
  const float spread = sampleRegionSize.x / 2;

  long active = 1;
  while (active > 0) {
    engine::Random::Range(0, int(std::min<long>(active, 0x7fffffff)));  // the pick
    bool accepted = false;
    for (int i = 0; i < numSamplesBeforeRejection; ++i) {
      const Vector2 candidate = centre + engine::Random::insideUnitCircle() * spread;
      if (!(candidate.x >= 0 && candidate.x < sampleRegionSize.x && candidate.y >= 0 &&
            candidate.y < sampleRegionSize.y))
        continue;
      const int cx = std::min(int(candidate.x / cellSize), w - 1);
      const int cy = std::min(int(candidate.y / cellSize), h - 1);
      const Vector2* at =
          cells.data() + size_t(cx + kMargin) * size_t(stride) + size_t(cy + kMargin);
      bool valid = true;
      for (const int offset : lookAround) {
        const float dx = candidate.x - at[offset].x, dy = candidate.y - at[offset].y;
        if (dx * dx + dy * dy < r2) {
          valid = false;
          break;
        }
      }
      if (!valid) continue;
      points.push_back(candidate);
      cells[size_t(cx + kMargin) * size_t(stride) + size_t(cy + kMargin)] = candidate;
      ++active;
      accepted = true;
      break;
    }
    if (!accepted) --active;
  }
  return points;
}

bool PoissonDiscSampling::IsValid(Vector2 candidate, Vector2 sampleRegionSize, float cellSize,
                                  float radius, const std::vector<Vector2>& points,
                                  const std::vector<std::vector<int>>& grid) {
  if (!(candidate.x >= 0 && candidate.x < sampleRegionSize.x && candidate.y >= 0 &&
        candidate.y < sampleRegionSize.y))
    return false;
  const int w = int(grid.size()), h = grid.empty() ? 0 : int(grid[0].size());
  const int cx = std::min(int(candidate.x / cellSize), w - 1);
  const int cy = std::min(int(candidate.y / cellSize), h - 1);
  const int x0 = std::max(0, cx - 2), x1 = std::min(cx + 2, w - 1);
  const int y0 = std::max(0, cy - 2), y1 = std::min(cy + 2, h - 1);
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      const int entry = grid[size_t(x)][size_t(y)] - 1;
      if (entry < 0) continue;
      const Vector2 p = points[size_t(entry)];
      const float dx = candidate.x - p.x, dy = candidate.y - p.y;
      if (dx * dx + dy * dy < radius * radius) return false;
    }
  }
  return true;
}

float PoissonDiscSampling::CheckInside(Vector2 sampleRegionSize) {
  return std::sqrt(sampleRegionSize.x * sampleRegionSize.x +
                   sampleRegionSize.y * sampleRegionSize.y);
}

}  // namespace crowdpull
