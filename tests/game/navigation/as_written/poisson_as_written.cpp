/*
 * Scatters points at least a radius apart by drawing random candidates in a disc around the
 * region's centre, half its width in radius, until every active entry has been dropped.
 */
#include "tests/game/navigation/as_written/poisson_as_written.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "game/navigation/poisson_disc_sampling.h"

namespace crowdpull {

using engine::Vector2;

std::vector<Vector2> GeneratePointsAsWritten(float radius, Vector2 sampleRegionSize,
                                             int numSamplesBeforeRejection) {
  std::vector<Vector2> points;
  // Written this way round so that NaN is turned away too.
  if (!(radius > 0)) return points;
  // A cell's diagonal equals the radius, so a cell has room for one point: radius 2 gives sides of
  // about 1.41.
  const float cellSize = radius / 1.4142135f;
  const int w = int(std::ceil(sampleRegionSize.x / cellSize));
  const int h = int(std::ceil(sampleRegionSize.y / cellSize));
  std::vector<std::vector<int>> grid(size_t(std::max(w, 0)),
                                     std::vector<int>(size_t(std::max(h, 0))));
  std::vector<Vector2> spawnPoints{sampleRegionSize / 2};
  while (!spawnPoints.empty()) {
    // Only a failed round uses this index, yet skipping the draw would shift every later random
    // number.
    const int spawnIndex = engine::Random::Range(0, int(spawnPoints.size()));
    bool candidateAccepted = false;
    for (int i = 0; i < numSamplesBeforeRejection; ++i) {
      const Vector2 candidate =
          sampleRegionSize / 2 + engine::Random::insideUnitCircle() * (sampleRegionSize.x / 2);
      if (PoissonDiscSampling::IsValid(candidate, sampleRegionSize, cellSize, radius, points,
                                       grid)) {
        points.push_back(candidate);
        spawnPoints.push_back(candidate);
        const int cx = std::min(int(candidate.x / cellSize), w - 1);
        const int cy = std::min(int(candidate.y / cellSize), h - 1);
        // Stores the index plus one, since 0 marks an empty cell.
        grid[size_t(cx)][size_t(cy)] = int(points.size());
        candidateAccepted = true;
        break;
      }
    }
    if (!candidateAccepted) spawnPoints.erase(spawnPoints.begin() + spawnIndex);
  }
  return points;
}

}  // namespace crowdpull
