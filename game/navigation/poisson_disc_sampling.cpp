#include "game/navigation/poisson_disc_sampling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/math/mathf.h"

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

// sin and cos of an angle in [0, 2π] to within 1e-6: the nearest quarter turn, then short
// series. Only good enough to tell a candidate that is clearly too close; exact ones decide.
inline void RoughSinCos(float angle, float& sine, float& cosine) {
  constexpr float kHalfPi = 1.5707963f, kTwoOverPi = 0.63661977f;
  const int quarter = int(angle * kTwoOverPi + 0.5f);  // the angle is not negative
  const float r = angle - float(quarter) * kHalfPi;    // within ±π/4
  const float r2 = r * r;
  const float s = r * (1 + r2 * (-1.0f / 6 + r2 * (1.0f / 120 + r2 * (-1.0f / 5040))));
  const float c = 1 + r2 * (-0.5f + r2 * (1.0f / 24 + r2 * (-1.0f / 720 + r2 * (1.0f / 40320))));
  switch (quarter & 3) {
    case 0:
      sine = s, cosine = c;
      break;
    case 1:
      sine = c, cosine = -s;
      break;
    case 2:
      sine = -s, cosine = -c;
      break;
    default:
      sine = -c, cosine = s;
      break;
  }
}

// The parts of the region certainly too close to an accepted point: a bit per square of a
// quarter radius, set once every place in the square lies nearer than `reach` to a point.
class CoverMap {
 public:
  static constexpr long kMaxBits = 1L << 26;

  CoverMap(float radius, Vector2 size, float reach) : side_(radius / 4), reach_(reach) {
    const double w = std::ceil(double(size.x) / side_), h = std::ceil(double(size.y) / side_);
    if (!(reach > 0) || w * h > double(kMaxBits)) return;  // no map: every candidate is tested
    w_ = int(w);
    h_ = int(h);
    bits_.assign((size_t(w_) * size_t(h_) + 63) / 64, 0);
  }

  bool Covered(float x, float y) const {
    if (bits_.empty() || !(x >= 0 && y >= 0)) return false;
    const int i = int(x / side_), j = int(y / side_);
    if (i >= w_ || j >= h_) return false;
    const size_t bit = size_t(i) * size_t(h_) + size_t(j);
    return (bits_[bit >> 6] >> (bit & 63)) & 1u;
  }

  // Sets the squares that lie wholly within `reach` of p (worked out in double precision).
  void Mark(Vector2 p) {
    if (bits_.empty()) return;
    const double side = side_, reach2 = double(reach_) * double(reach_);
    const int i0 = std::max(0, int((p.x - reach_) / side_)),
              i1 = std::min(w_ - 1, int((p.x + reach_) / side_));
    const int j0 = std::max(0, int((p.y - reach_) / side_)),
              j1 = std::min(h_ - 1, int((p.y + reach_) / side_));
    for (int i = i0; i <= i1; ++i) {
      const double dx = std::max(std::fabs(p.x - i * side), std::fabs(p.x - (i + 1) * side));
      for (int j = j0; j <= j1; ++j) {
        const double dy = std::max(std::fabs(p.y - j * side), std::fabs(p.y - (j + 1) * side));
        if (dx * dx + dy * dy >= reach2) continue;
        const size_t bit = size_t(i) * size_t(h_) + size_t(j);
        bits_[bit >> 6] |= std::uint64_t(1) << (bit & 63);
      }
    }
  }

 private:
  float side_;
  float reach_;
  int w_ = 0, h_ = 0;
  std::vector<std::uint64_t> bits_;
};

}  // namespace

// The active list of the method this follows is only ever used for its length: an entry is
// picked (one draw) and, after a round without success, removed. A count does the same work, and
// the occupancy grid keeps each cell's point itself rather than its index, so the look-around
// reads one array. Same draws, same tests, same points in the same order.
//
// Most candidates of a filling region land too close to a point. Each is first placed roughly
// (sine and cosine to within 1e-6, so within `slack` of where it really lies); one that falls in
// a square of the cover map lies nearer than radius − slack to a point, so it is too close
// wherever exactly it lies, and is rejected without working out its exact place. The others are
// placed exactly and tested as always. The draws are taken from a copy of the random sequence,
// given back at the end.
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
  // How far a rough place may be from the exact one (the sine and cosine are within 1e-6 for
  // every angle the sequence makes; the coordinates are rounded at their own size), with room to
  // spare for the rounding of the distances: a rough place nearer than radius − slack to a point
  // is too close, wherever exactly it lies.
  const float slack =
      (std::fabs(centre.x) + std::fabs(centre.y) + std::fabs(spread)) * 1e-5f + radius * 1e-3f;
  CoverMap covered(radius, sampleRegionSize, radius - slack);
  constexpr float kTwoPi = 2.0f * engine::mathf::kPi;

  using engine::Random;
  Random::State sequence = Random::state();
  long active = 1;
  while (active > 0) {
    Random::Next(sequence);  // the pick: Range(0, active), whose value is not used
    bool accepted = false;
    for (int i = 0; i < numSamplesBeforeRejection; ++i) {
      const std::uint32_t angleDraw = Random::Next(sequence);
      const std::uint32_t radiusDraw = Random::Next(sequence);
      float sine, cosine;
      RoughSinCos(0.0f + kTwoPi * Random::UnitFloat(angleDraw), sine, cosine);
      const float reach = std::sqrt(Random::UnitFloat(radiusDraw)) * spread;
      if (covered.Covered(centre.x + cosine * reach, centre.y + sine * reach)) continue;
      const Vector2 candidate = centre + Random::UnitCirclePoint(angleDraw, radiusDraw) * spread;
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
      covered.Mark(candidate);
      cells[size_t(cx + kMargin) * size_t(stride) + size_t(cy + kMargin)] = candidate;
      ++active;
      accepted = true;
      break;
    }
    if (!accepted) --active;
  }
  Random::SetState(sequence);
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
