#pragma once
// V3I: short-hands on 3D int vectors: named constants and component replacement (their tables,
// generated into v3i_tables.h), component-wise product and quotient.

#include "game/Scripts/Other/Tools/VectorColorQuaternion/v3i_tables.h"
#include "game/common.h"

namespace crowdpull {

class V3I : public V3ITables {
 public:
  static constexpr Vector3Int Mul(const Vector3Int& a, const Vector3Int& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  // Truncates toward zero; a zero divisor component gives 0.
  static constexpr Vector3Int Div(const Vector3Int& a, const Vector3Int& b) {
    return {Quot(a.x, b.x), Quot(a.y, b.y), Quot(a.z, b.z)};
  }

 private:
  static constexpr int Quot(int a, int b) {
    if (b == 0) return 0;
    if (b == -1) return static_cast<int>(-static_cast<long long>(a));  // INT_MIN / -1 wraps
    return a / b;
  }
};

}  // namespace crowdpull
