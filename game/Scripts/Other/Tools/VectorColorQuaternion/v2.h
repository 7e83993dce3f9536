#pragma once
// V2: short-hands on 2D float vectors: named constants, component replacement, component-wise
// product and quotient.

#include <array>
#include <limits>

#include "game/common.h"

namespace crowdpull {

class V2 {
 public:
  struct Named {
    const char* name;
    Vector2 value;
  };
  static constexpr float kInf = std::numeric_limits<float>::infinity();

  // Named V2 constants, in declaration order (17 in all).
  static constexpr Vector2 l{-1.0f, 0.0f};
  static constexpr Vector2 r{1.0f, 0.0f};
  static constexpr Vector2 d{0.0f, -1.0f};
  static constexpr Vector2 u{0.0f, 1.0f};
  static constexpr Vector2 O{0.0f, 0.0f};
  static constexpr Vector2 I{1.0f, 1.0f};
  static constexpr Vector2 negInf{-kInf, -kInf};
  static constexpr Vector2 posInf{kInf, kInf};
  static constexpr Vector2 nn{-1.0f, -1.0f};
  static constexpr Vector2 nz{-1.0f, 0.0f};
  static constexpr Vector2 np{-1.0f, 1.0f};
  static constexpr Vector2 zn{0.0f, -1.0f};
  static constexpr Vector2 zz{0.0f, 0.0f};
  static constexpr Vector2 zp{0.0f, 1.0f};
  static constexpr Vector2 pn{1.0f, -1.0f};
  static constexpr Vector2 pz{1.0f, 0.0f};
  static constexpr Vector2 pp{1.0f, 1.0f};

  // Every named constant with its name, in declaration order.
  static constexpr std::array<Named, 17> kNamed{{
      {"l", l},
      {"r", r},
      {"d", d},
      {"u", u},
      {"O", O},
      {"I", I},
      {"negInf", negInf},
      {"posInf", posInf},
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

  static constexpr Vector2 X(Vector2 v, float x) { return {x, v.y}; }
  static constexpr Vector2 Y(Vector2 v, float y) { return {v.x, y}; }
  static constexpr Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2 Div(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
};

}  // namespace crowdpull
