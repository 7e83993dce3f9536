#pragma once
// V2: short-hands on 2D float vectors: named constants and component replacement (their tables,
// generated into v2_tables.h), component-wise product and quotient.

#include "game/Scripts/Other/Tools/VectorColorQuaternion/v2_tables.h"
#include "game/common.h"

namespace crowdpull {

class V2 : public V2Tables {
 public:
  static constexpr Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2 Div(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
};

}  // namespace crowdpull
