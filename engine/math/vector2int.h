/*
 * A pair of ints with the arithmetic, comparison, printing and hashing that let it serve as a
 * plain value or a hash key. The binary operators return new values, while Set, Clamp and the
 * compound operators change the object in place. Lengths are summed in int and become float just
 * for the square root. The type converts to Vector2 implicitly, and offers the way back through
 * FloorToInt, CeilToInt and RoundToInt, so the caller has to pick a rounding.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <ostream>
#include <stdexcept>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace engine {

struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x, int y) : x(x), y(y) {}
  // The casts are required because braces reject a narrowing int to float conversion. A float
  // holds whole numbers exactly up to 16777216; larger components may be rounded.
  constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  static constexpr Vector2Int zero() { return {0, 0}; }
  static constexpr Vector2Int one() { return {1, 1}; }
  static constexpr Vector2Int up() { return {0, 1}; }
  static constexpr Vector2Int down() { return {0, -1}; }
  static constexpr Vector2Int left() { return {-1, 0}; }
  static constexpr Vector2Int right() { return {1, 0}; }

  constexpr int& operator[](int i) {
    switch (i) {
      case 0:
        return x;
      case 1:
        return y;
      default:
        throw std::out_of_range("Vector2Int index out of range");
    }
  }
  // Borrows the switch of the other overload, which only picks a member and writes nothing, so a
  // bad index throws here too.
  constexpr int operator[](int i) const { return const_cast<Vector2Int&>(*this)[i]; }

  // The sum has to fit in an int: (32767, 32767) gives 2147352578, which just does.
  constexpr int sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
  void Set(int nx, int ny) {
    x = nx;
    y = ny;
  }
  // Clamps each component into [lo, hi].
  constexpr void Clamp(Vector2Int lo, Vector2Int hi) {
    x = mathf::Clamp(x, lo.x, hi.x);
    y = mathf::Clamp(y, lo.y, hi.y);
  }

  constexpr Vector2Int& operator+=(Vector2Int o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2Int& operator-=(Vector2Int o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2Int& operator*=(int s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Truncates towards zero, so (-3, 3) / 2 becomes (-1, 1). The divisor must not be 0.
  constexpr Vector2Int& operator/=(int s) {
    x /= s;
    y /= s;
    return *this;
  }

  static float Distance(Vector2Int a, Vector2Int b) {
    return Vector2Int{a.x - b.x, a.y - b.y}.magnitude();
  }
  static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
    return {mathf::Min(a.x, b.x), mathf::Min(a.y, b.y)};
  }
  static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
    return {mathf::Max(a.x, b.x), mathf::Max(a.y, b.y)};
  }
  static Vector2Int FloorToInt(Vector2 v) {
    return {mathf::FloorToInt(v.x), mathf::FloorToInt(v.y)};
  }
  static Vector2Int CeilToInt(Vector2 v) { return {mathf::CeilToInt(v.x), mathf::CeilToInt(v.y)}; }
  static Vector2Int RoundToInt(Vector2 v) {
    return {mathf::RoundToInt(v.x), mathf::RoundToInt(v.y)};
  }
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
constexpr Vector2Int operator*(Vector2Int a, int s) { return {a.x * s, a.y * s}; }
constexpr Vector2Int operator*(int s, Vector2Int a) { return {a.x * s, a.y * s}; }
// Multiplies component by component, as Scale does; it is not a dot product.
constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
// Integer division, truncating towards zero.
constexpr Vector2Int operator/(Vector2Int a, int s) { return {a.x / s, a.y / s}; }
constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }

inline std::ostream& operator<<(std::ostream& os, Vector2Int v) {
  return os << '(' << v.x << ", " << v.y << ')';
}

}  // namespace engine

template <>
struct std::hash<engine::Vector2Int> {
  std::size_t operator()(engine::Vector2Int v) const noexcept {
    const std::size_t hx = std::hash<int>{}(v.x);
    const std::size_t hy = std::hash<int>{}(v.y);
    // The shifted copies of hx make the order of the components count. With a bare hx ^ hy, (1, 2)
    // and (2, 1) would collide, and every (n, n) would hash to 0.
    return hx ^ (hy + 0x9e3779b97f4a7c15ULL + (hx << 6) + (hx >> 2));
  }
};
