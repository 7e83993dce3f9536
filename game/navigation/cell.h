#pragma once
// Cell: one square of a flow-field grid. `cost` is what entering it costs (255: impassable),
// `bestCost` the cheapest total cost from it to the destination (65535: unreached) and
// `bestDirection` the step towards its cheapest neighbour.
//
// A grid's cells keep these three in the grid's columns, one array for each (the passes over a
// whole grid read and write only those); the fields read and write them there. A cell made on
// its own, or copied, keeps its own.

#include <array>
#include <cstdint>

#include "engine/math/vector2int.h"
#include "engine/math/vector3.h"
#include "game/navigation/grid_direction.h"

namespace crowdpull {

class FloatField;

// A cell's number field, read and set like the number itself.
template <class T>
class CellField {
 public:
  CellField(const CellField&) = delete;
  operator T() const { return *at_; }
  CellField& operator=(T value) {
    *at_ = value;
    return *this;
  }
  CellField& operator=(const CellField& other) { return *this = T(other); }

 private:
  friend struct Cell;
  CellField() = default;
  T* at_ = nullptr;
};

// A cell's direction: one of GridDirection's nine (or null), kept as its place in a table.
class CellDirection {
 public:
  CellDirection(const CellDirection&) = delete;
  operator const GridDirection*() const { return kTable[*at_]; }
  const GridDirection* operator->() const { return kTable[*at_]; }
  CellDirection& operator=(const GridDirection* direction) {
    *at_ = IndexOf(direction);
    return *this;
  }
  CellDirection& operator=(const CellDirection& other) { return *this = other.operator->(); }

  // The place of a direction in the table: None first, then the eight in their order; null
  // (or anything else) last.
  static std::uint8_t IndexOf(const GridDirection* direction) {
    for (std::uint8_t i = 0; i < 9; ++i)
      if (kTable[i] == direction) return i;
    return 9;
  }
  static constexpr std::array<const GridDirection*, 10> kTable{
      &GridDirection::None,      &GridDirection::North,
      &GridDirection::NorthEast, &GridDirection::East,
      &GridDirection::SouthEast, &GridDirection::South,
      &GridDirection::SouthWest, &GridDirection::West,
      &GridDirection::NorthWest, nullptr};

 private:
  friend struct Cell;
  CellDirection() = default;
  std::uint8_t* at_ = nullptr;
};

struct Cell {
  static constexpr std::uint8_t kImpassable = 255;
  static constexpr std::uint16_t kUnreached = 65535;

  Cell() { Own(); }
  Cell(const engine::Vector3& worldPos, engine::Vector2Int gridIndex)
      : worldPos(worldPos), gridIndex(gridIndex) {
    Own();
  }
  // A copy keeps its own values.
  Cell(const Cell& other) : worldPos(other.worldPos), gridIndex(other.gridIndex) {
    Own();
    own_ = {other.cost, other.bestCost, *other.bestDirection.at_};
  }
  // Assigning sets the values where this cell keeps them.
  Cell& operator=(const Cell& other) {
    worldPos = other.worldPos;
    gridIndex = other.gridIndex;
    cost = other.cost;
    bestCost = other.bestCost;
    bestDirection = other.bestDirection;
    return *this;
  }

  engine::Vector3 worldPos;           // the centre; y is 0
  engine::Vector2Int gridIndex;       // (x, y): x along world X, y along world Z
  CellField<std::uint8_t> cost;       // 1 at first
  CellField<std::uint16_t> bestCost;  // kUnreached at first
  CellDirection bestDirection;        // &GridDirection::None at first

  // Raises the cost by amnt, saturating at 255 (impassable stays impassable; a negative amount
  // lowers it, never below 0).
  void IncreaseCost(int amnt) {
    if (cost == kImpassable) return;
    const int sum = int(cost) + amnt;
    cost =
        amnt >= kImpassable || sum >= kImpassable ? kImpassable : std::uint8_t(sum < 0 ? 0 : sum);
  }

 private:
  friend class FloatField;
  void Bind(std::uint8_t* cost_at, std::uint16_t* best_at, std::uint8_t* direction_at) {
    cost.at_ = cost_at;
    bestCost.at_ = best_at;
    bestDirection.at_ = direction_at;
  }
  void Own() { Bind(&own_.cost, &own_.best, &own_.direction); }

  struct {
    std::uint8_t cost = 1;
    std::uint16_t best = kUnreached;
    std::uint8_t direction = 0;  // None
  } own_;
};

}  // namespace crowdpull
