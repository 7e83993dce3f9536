#pragma once
// V4: short-hands on 4D float vectors: named constants and component replacement (their tables,
// generated into v4_tables.h), component-wise product and quotient.

#include "game/Scripts/Other/Tools/VectorColorQuaternion/v4_tables.h"
#include "game/common.h"

namespace crowdpull {

class V4 : public V4Tables {
 public:
  static constexpr Vector4 Mul(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  static constexpr Vector4 Div(const Vector4& a, const Vector4& b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w};
  }
};

}  // namespace crowdpull
