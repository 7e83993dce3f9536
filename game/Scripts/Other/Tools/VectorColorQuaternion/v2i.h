#pragma once
// V2I: short-hands on 2D int vectors: named constants, component replacement, component-wise
// product and quotient.

#include <array>
#include <limits>

#include "game/common.h"

namespace crowdpull {

class V2I {
 public:
  struct Named {
    const char* name;
    Vector2Int value;
  };

  // Named V2I constants, in declaration order (15 in all).
  static constexpr Vector2Int l{-1, 0};
  static constexpr Vector2Int r{1, 0};
  static constexpr Vector2Int d{0, -1};
  static constexpr Vector2Int u{0, 1};
  static constexpr Vector2Int O{0, 0};
  static constexpr Vector2Int I{1, 1};
  static constexpr Vector2Int nn{-1, -1};
  static constexpr Vector2Int nz{-1, 0};
  static constexpr Vector2Int np{-1, 1};
  static constexpr Vector2Int zn{0, -1};
  static constexpr Vector2Int zz{0, 0};
  static constexpr Vector2Int zp{0, 1};
  static constexpr Vector2Int pn{1, -1};
  static constexpr Vector2Int pz{1, 0};
  static constexpr Vector2Int pp{1, 1};

  // Every named constant with its name, in declaration order.
  static constexpr std::array<Named, 15> kNamed{{
      {"l", l},
      {"r", r},
      {"d", d},
      {"u", u},
      {"O", O},
      {"I", I},
      {"nn", nn},
      {"nz", nz},
      {"np", np},
      {"zn", zn},
      {"zz", zz},
      {"zp", zp},
      {"pn", pn},
      {"pz", pz},
      {"pp", pp},
  }};

  static constexpr Vector2Int X(Vector2Int v, int x) { return {x, v.y}; }
  static constexpr Vector2Int Y(Vector2Int v, int y) { return {v.x, y}; }
  static constexpr Vector2Int Mul(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
  // Truncates toward zero; a zero divisor component gives 0.
  static constexpr Vector2Int Div(Vector2Int a, Vector2Int b) {
    return {Quot(a.x, b.x), Quot(a.y, b.y)};
  }

 private:
  static constexpr int Quot(int a, int b) {
    if (b == 0) return 0;
    if (b == -1) return static_cast<int>(-static_cast<long long>(a));  // INT_MIN / -1 wraps
    return a / b;
  }
};

}  // namespace crowdpull
