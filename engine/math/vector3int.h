/*
 * The three-component integer vector, usable as a value and as a key in hashed containers.
 * Arithmetic and comparison stay in int and are exact, so results must fit that type; magnitude
 * and Distance switch to float for the square root. It converts to Vector3 implicitly, which lets
 * it be passed where a Vector3 is expected, while the rounding functions bring a Vector3 back to
 * whole numbers.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <stdexcept>

#include "engine/math/mathf.h"
#include "engine/math/vector2int.h"
#include "engine/math/vector3.h"

namespace engine {

struct Vector3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x, int y, int z = 0) : x(x), y(y), z(z) {}
  // Has to be requested explicitly, like the conversion back, which discards z: (1, 2, 3) returns
  // to two dimensions as (1, 2).
  constexpr explicit Vector3Int(Vector2Int v) : x(v.x), y(v.y), z(0) {}
  // Being implicit, it also makes a mixed comparison with a Vector3 run in float, with that type's
  // tolerance instead of exact equality.
  constexpr operator Vector3() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  }
  constexpr explicit operator Vector2Int() const { return {x, y}; }

  static constexpr Vector3Int zero() { return {0, 0, 0}; }
  static constexpr Vector3Int one() { return {1, 1, 1}; }
  static constexpr Vector3Int up() { return {0, 1, 0}; }
  static constexpr Vector3Int down() { return {0, -1, 0}; }
  static constexpr Vector3Int left() { return {-1, 0, 0}; }
  static constexpr Vector3Int right() { return {1, 0, 0}; }
  static constexpr Vector3Int forward() { return {0, 0, 1}; }
  static constexpr Vector3Int back() { return {0, 0, -1}; }

  constexpr int& operator[](int i) {
    switch (i) {
      case 0:
        return x;
      case 1:
        return y;
      case 2:
        return z;
      default:
        throw std::out_of_range("Vector3Int index out of range");
    }
  }
  // Reuses the switch above through a cast; nothing is written, and an index outside 0 to 2
  // throws.
  constexpr int operator[](int i) const { return const_cast<Vector3Int&>(*this)[i]; }

  // The sum must fit in an int. With three equal components the limit is 26754, which gives
  // 2147329548.
  constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
  void Set(int nx, int ny, int nz) {
    x = nx;
    y = ny;
    z = nz;
  }
  // Clamps each component into [lo, hi].
  constexpr void Clamp(const Vector3Int& lo, const Vector3Int& hi) {
    // Each axis is limited on its own, so the result may point in another direction than before.
    x = mathf::Clamp(x, lo.x, hi.x);
    y = mathf::Clamp(y, lo.y, hi.y);
    z = mathf::Clamp(z, lo.z, hi.z);
  }

  constexpr Vector3Int& operator+=(const Vector3Int& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vector3Int& operator-=(const Vector3Int& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr Vector3Int& operator*=(int s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  // Each quotient drops its fraction, so (-7, 7, 1) / 2 becomes (-3, 3, 0). The divisor must not
  // be 0.
  constexpr Vector3Int& operator/=(int s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }

  static float Distance(const Vector3Int& a, const Vector3Int& b) {
    // The difference is built by hand because the free operator- is declared only after the
    // struct. (1, 2, 3) and (3, 5, 9) differ by (-2, -3, -6), whose squares add up to 49, so the
    // distance is 7.
    return Vector3Int{a.x - b.x, a.y - b.y, a.z - b.z}.magnitude();
  }
  static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
    return {mathf::Min(a.x, b.x), mathf::Min(a.y, b.y), mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
    return {mathf::Max(a.x, b.x), mathf::Max(a.y, b.y), mathf::Max(a.z, b.z)};
  }
  static Vector3Int FloorToInt(const Vector3& v) {
    return {mathf::FloorToInt(v.x), mathf::FloorToInt(v.y), mathf::FloorToInt(v.z)};
  }
  static Vector3Int CeilToInt(const Vector3& v) {
    return {mathf::CeilToInt(v.x), mathf::CeilToInt(v.y), mathf::CeilToInt(v.z)};
  }
  static Vector3Int RoundToInt(const Vector3& v) {
    return {mathf::RoundToInt(v.x), mathf::RoundToInt(v.y), mathf::RoundToInt(v.z)};
  }
};

constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3Int operator-(const Vector3Int& a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3Int operator*(const Vector3Int& a, int s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3Int operator*(int s, const Vector3Int& a) { return a * s; }
// A product per component, not a dot or cross product.
constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}
// Integer division, truncating towards zero.
constexpr Vector3Int operator/(const Vector3Int& a, int s) { return {a.x / s, a.y / s, a.z / s}; }
// Exact, as a hash key requires: equal vectors feed the same three ints to the hash below.
constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}
constexpr bool operator!=(const Vector3Int& a, const Vector3Int& b) { return !(a == b); }

inline std::ostream& operator<<(std::ostream& os, const Vector3Int& v) {
  return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace engine

template <>
struct std::hash<engine::Vector3Int> {
  std::size_t operator()(const engine::Vector3Int& v) const noexcept {
    std::size_t h = std::hash<int>{}(v.x);
    // Folds in y and then z, each mixed with shifted copies of the hash so far, so the same
    // numbers in another order normally hash differently. The whole sum on the right is worked out
    // before the xor, so both shifts see the old h.
    for (int c : {v.y, v.z}) h ^= std::hash<int>{}(c) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
  }
};
