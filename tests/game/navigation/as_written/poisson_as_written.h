#pragma once
// GeneratePoints exactly as it was first written: an active list of points and an occupancy
// grid of point indices. PoissonDiscSampling::GeneratePoints gives the same points from the same
// draws with less work; this version is the yardstick it is tested and measured against.

#include <vector>

#include "engine/math/vector2.h"

namespace crowdpull {

std::vector<engine::Vector2> GeneratePointsAsWritten(float radius, engine::Vector2 sampleRegionSize,
                                                     int numSamplesBeforeRejection = 30);

}  // namespace crowdpull
