#pragma once
// Cell: one square of a flow-field grid. `cost` is what entering it costs (255: impassable),
// `bestCost` the cheapest total cost from it to the destination (65535: unreached) and
// `bestDirection` the step towards its cheapest neighbour.

#include <cstdint>

#include "engine/math/vector2int.h"
#include "engine/math/vector3.h"
#include "game/navigation/grid_direction.h"

namespace crowdpull {

struct Cell {
  static constexpr std::uint8_t kImpassable = 255;
  static constexpr std::uint16_t kUnreached = 65535;

  Cell() = default;
  Cell(const engine::Vector3& worldPos, engine::Vector2Int gridIndex)
      : worldPos(worldPos), gridIndex(gridIndex) {}

  engine::Vector3 worldPos;      // the centre; y is 0
  engine::Vector2Int gridIndex;  // (x, y): x along world X, y along world Z
  std::uint8_t cost = 1;
  std::uint16_t bestCost = kUnreached;
  const GridDirection* bestDirection = &GridDirection::None;

  // Raises the cost by amnt, saturating at 255 (impassable stays impassable; a negative amount
  // lowers it, never below 0).
  void IncreaseCost(int amnt) {
    if (cost == kImpassable) return;
    const int sum = int(cost) + amnt;
    cost =
        amnt >= kImpassable || sum >= kImpassable ? kImpassable : std::uint8_t(sum < 0 ? 0 : sum);
  }
};

}  // namespace crowdpull
