#pragma once
// V3I: short-hands on 3D int vectors: named constants, component replacement, component-wise
// product and quotient.

#include <array>
#include <limits>

#include "game/common.h"

namespace crowdpull {

class V3I {
 public:
  struct Named {
    const char* name;
    Vector3Int value;
  };

  // Named V3I constants, in declaration order (35 in all).
  static constexpr Vector3Int l{-1, 0, 0};
  static constexpr Vector3Int r{1, 0, 0};
  static constexpr Vector3Int d{0, -1, 0};
  static constexpr Vector3Int u{0, 1, 0};
  static constexpr Vector3Int b{0, 0, -1};
  static constexpr Vector3Int f{0, 0, 1};
  static constexpr Vector3Int O{0, 0, 0};
  static constexpr Vector3Int I{1, 1, 1};
  static constexpr Vector3Int nnn{-1, -1, -1};
  static constexpr Vector3Int nnz{-1, -1, 0};
  static constexpr Vector3Int nnp{-1, -1, 1};
  static constexpr Vector3Int nzn{-1, 0, -1};
  static constexpr Vector3Int nzz{-1, 0, 0};
  static constexpr Vector3Int nzp{-1, 0, 1};
  static constexpr Vector3Int npn{-1, 1, -1};
  static constexpr Vector3Int npz{-1, 1, 0};
  static constexpr Vector3Int npp{-1, 1, 1};
  static constexpr Vector3Int znn{0, -1, -1};
  static constexpr Vector3Int znz{0, -1, 0};
  static constexpr Vector3Int znp{0, -1, 1};
  static constexpr Vector3Int zzn{0, 0, -1};
  static constexpr Vector3Int zzz{0, 0, 0};
  static constexpr Vector3Int zzp{0, 0, 1};
  static constexpr Vector3Int zpn{0, 1, -1};
  static constexpr Vector3Int zpz{0, 1, 0};
  static constexpr Vector3Int zpp{0, 1, 1};
  static constexpr Vector3Int pnn{1, -1, -1};
  static constexpr Vector3Int pnz{1, -1, 0};
  static constexpr Vector3Int pnp{1, -1, 1};
  static constexpr Vector3Int pzn{1, 0, -1};
  static constexpr Vector3Int pzz{1, 0, 0};
  static constexpr Vector3Int pzp{1, 0, 1};
  static constexpr Vector3Int ppn{1, 1, -1};
  static constexpr Vector3Int ppz{1, 1, 0};
  static constexpr Vector3Int ppp{1, 1, 1};

  // Every named constant with its name, in declaration order.
  static constexpr std::array<Named, 35> kNamed{{
      {"l", l},     {"r", r},     {"d", d},     {"u", u},     {"b", b},     {"f", f},
      {"O", O},     {"I", I},     {"nnn", nnn}, {"nnz", nnz}, {"nnp", nnp}, {"nzn", nzn},
      {"nzz", nzz}, {"nzp", nzp}, {"npn", npn}, {"npz", npz}, {"npp", npp}, {"znn", znn},
      {"znz", znz}, {"znp", znp}, {"zzn", zzn}, {"zzz", zzz}, {"zzp", zzp}, {"zpn", zpn},
      {"zpz", zpz}, {"zpp", zpp}, {"pnn", pnn}, {"pnz", pnz}, {"pnp", pnp}, {"pzn", pzn},
      {"pzz", pzz}, {"pzp", pzp}, {"ppn", ppn}, {"ppz", ppz}, {"ppp", ppp},
  }};

  static constexpr Vector3Int X(const Vector3Int& v, int x) { return {x, v.y, v.z}; }
  static constexpr Vector3Int Y(const Vector3Int& v, int y) { return {v.x, y, v.z}; }
  static constexpr Vector3Int Z(const Vector3Int& v, int z) { return {v.x, v.y, z}; }
  static constexpr Vector3Int Xy(const Vector3Int& v, int x, int y) { return {x, y, v.z}; }
  static constexpr Vector3Int Xz(const Vector3Int& v, int x, int z) { return {x, v.y, z}; }
  static constexpr Vector3Int Yz(const Vector3Int& v, int y, int z) { return {v.x, y, z}; }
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
