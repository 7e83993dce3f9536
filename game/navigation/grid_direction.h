#pragma once
// GridDirection: the nine steps between grid cells (None and the eight neighbours). Exactly these
// nine instances exist; cells point at one of them. The three ordered lists fix the order in
// which neighbours are visited, and so which of two equally cheap neighbours wins.

#include <array>

#include "engine/math/vector2int.h"

namespace crowdpull {

class GridDirection {
 public:
  GridDirection(const GridDirection&) = delete;
  GridDirection& operator=(const GridDirection&) = delete;

  const engine::Vector2Int Vector;  // x along world X, y along world Z
  constexpr operator engine::Vector2Int() const { return Vector; }

  static const GridDirection None;
  static const GridDirection North;
  static const GridDirection South;
  static const GridDirection East;
  static const GridDirection West;
  static const GridDirection NorthEast;
  static const GridDirection NorthWest;
  static const GridDirection SouthEast;
  static const GridDirection SouthWest;

  // North, East, South, West.
  static const std::array<const GridDirection*, 4> CardinalDirections;
  // North, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest.
  static const std::array<const GridDirection*, 8> CardinalAndIntercardinalDirections;
  // None, then the eight above in their order.
  static const std::array<const GridDirection*, 9> AllDirections;

  // The one of the eight steps whose Vector equals `vector`; nullptr for anything else,
  // (0, 0) included.
  static const GridDirection* GetDirectionFromV2I(engine::Vector2Int vector);

 private:
  constexpr GridDirection(int x, int y) : Vector(x, y) {}
};

inline constexpr GridDirection GridDirection::None{0, 0};
inline constexpr GridDirection GridDirection::North{0, 1};
inline constexpr GridDirection GridDirection::South{0, -1};
inline constexpr GridDirection GridDirection::East{1, 0};
inline constexpr GridDirection GridDirection::West{-1, 0};
inline constexpr GridDirection GridDirection::NorthEast{1, 1};
inline constexpr GridDirection GridDirection::NorthWest{-1, 1};
inline constexpr GridDirection GridDirection::SouthEast{1, -1};
inline constexpr GridDirection GridDirection::SouthWest{-1, -1};

inline constexpr std::array<const GridDirection*, 4> GridDirection::CardinalDirections{
    &North, &East, &South, &West};
inline constexpr std::array<const GridDirection*, 8>
    GridDirection::CardinalAndIntercardinalDirections{&North, &NorthEast, &East, &SouthEast,
                                                      &South, &SouthWest, &West, &NorthWest};
inline constexpr std::array<const GridDirection*, 9> GridDirection::AllDirections{
    &None, &North, &NorthEast, &East, &SouthEast, &South, &SouthWest, &West, &NorthWest};

inline const GridDirection* GridDirection::GetDirectionFromV2I(engine::Vector2Int vector) {
  for (const GridDirection* d : CardinalAndIntercardinalDirections)
    if (d->Vector == vector) return d;
  return nullptr;
}

}  // namespace crowdpull
