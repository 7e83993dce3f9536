#pragma once
// V2I: short-hands on 2D int vectors: named constants and component replacement (their tables,
// generated into v2i_tables.h), component-wise product and quotient.

#include "game/Scripts/Other/Tools/VectorColorQuaternion/v2i_tables.h"
#include "game/common.h"

namespace crowdpull {

class V2I : public V2ITables {
 public:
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
