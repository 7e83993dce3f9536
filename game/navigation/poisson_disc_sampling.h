#pragma once
// PoissonDiscSampling: scatters 2D points at least `radius` apart over [0, size.x) × [0, size.y).
//
// Candidates are drawn inside the disc about the region's centre whose radius is half the
// region's width (not about the point that is being grown from), and each accepted point adds one
// more round of up to numSamplesBeforeRejection draws; a round that accepts nothing ends one. So
// the sampler throws darts at that disc until as many rounds have failed as points were accepted
// plus one. The draws come from the engine's random sequence.

#include <vector>

#include "engine/math/vector2.h"

namespace crowdpull {

class PoissonDiscSampling {
 public:
  // regionRadius is accepted and not used. A radius that is not above 0, a non-finite size, or a
  // region that would need more than kMaxGridCells occupancy cells gives no points and a logged
  // error.
  static std::vector<engine::Vector2> GeneratePoints(float radius, engine::Vector2 sampleRegionSize,
                                                     float regionRadius,
                                                     int numSamplesBeforeRejection = 30);

  static constexpr long kMaxGridCells = 1L << 26;

  // Whether the candidate lies in the region and at least `radius` from every point filed in the
  // occupancy grid within two cells of its own; grid entries hold 0 for an empty cell or 1 + the
  // index of the point in it. Exposed for tests.
  static bool IsValid(engine::Vector2 candidate, engine::Vector2 sampleRegionSize, float cellSize,
                      float radius, const std::vector<engine::Vector2>& points,
                      const std::vector<std::vector<int>>& grid);

 private:
  static float CheckInside(engine::Vector2 sampleRegionSize);
};

}  // namespace crowdpull
