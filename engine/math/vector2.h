/*
 * A pair of floats for 2D positions, directions and sizes, with its arithmetic done by small value
 * functions. Compound assignments, Set, Normalize and the mutable index operator change a vector
 * in place, while the binary operators and static helpers return new ones. Length-based helpers
 * start from sqrMagnitude and take a square root only when they need the real length. Comparison
 * is approximate, and angles are in degrees. SmoothDamp keeps its state in a velocity owned by the
 * caller.
 */
#pragma once

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "engine/math/mathf.h"

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }
  static constexpr Vector2 positiveInfinity() { return {mathf::kInfinity, mathf::kInfinity}; }
  static constexpr Vector2 negativeInfinity() {
    return {mathf::kNegativeInfinity, mathf::kNegativeInfinity};
  }

  constexpr float& operator[](int i) {
    switch (i) {
      case 0:
        return x;
      case 1:
        return y;
      default:
        throw std::out_of_range("Vector2 index out of range");
    }
  }
  // Casting away const reuses the switch above; the element is only read and returned by value, so
  // a const vector is never written.
  constexpr float operator[](int i) const { return const_cast<Vector2&>(*this)[i]; }

  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Unit vector in the same direction; zero for vectors too short to have one.
  Vector2 normalized() const;
  void Normalize() { *this = normalized(); }
  void Set(float nx, float ny) {
    x = nx;
    y = ny;
  }

  constexpr Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr Vector2& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b);
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2 Min(Vector2 a, Vector2 b) {
    return {mathf::Min(a.x, b.x), mathf::Min(a.y, b.y)};
  }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) {
    return {mathf::Max(a.x, b.x), mathf::Max(a.y, b.y)};
  }
  // A t outside 0..1 extrapolates: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, mathf::Clamp01(t));
  }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  static Vector2 ClampMagnitude(Vector2 v, float maxLength);
  // Unsigned angle in degrees between the two directions.
  static float Angle(Vector2 from, Vector2 to);
  // Angle in degrees from `from` to `to`, positive counter-clockwise.
  static float SignedAngle(Vector2 from, Vector2 to);
  // The vector turned 90 degrees counter-clockwise.
  static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  // Subtracts twice the component along normal, which must be unit length for the result to keep
  // its length. Direction (1, -1) with normal (0, 1) gives f = 2 and the result (1, 1).
  static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
    const float f = -2.0f * Dot(normal, direction);
    return {f * normal.x + direction.x, f * normal.y + direction.y};
  }
  // Pass the same velocity variable on every step of one motion: it is read and then overwritten
  // here.
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime);
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
// Component-wise product and quotient.
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }

// Equal when within 1e-5 of each other.
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
// The tolerance makes equality non-transitive: x values 0, 0.000008 and 0.000016 match their
// neighbours, but the first and last differ.
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

inline std::ostream& operator<<(std::ostream& os, Vector2 v) {
  return os << '(' << v.x << ", " << v.y << ')';
}

inline Vector2 Vector2::normalized() const {
  const float m = magnitude();
  return m > 1e-5f ? Vector2{x / m, y / m} : zero();
}

inline float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

inline Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  const Vector2 d = target - current;
  const float sq = d.sqrMagnitude();
  // The zero test avoids 0 / 0 below. The sign test is needed because squaring would hide a
  // negative delta, which moves away from the target.
  if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + d / std::sqrt(sq) * maxDistanceDelta;
}

inline Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  const float sq = v.sqrMagnitude();
  // An infinite maxLength leaves v unchanged, since no sq exceeds infinity.
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

inline float Vector2::Angle(Vector2 from, Vector2 to) {
  const float cross = from.x * to.y - from.y * to.x;
  if (from.sqrMagnitude() * to.sqrMagnitude() < 1e-30f) return 0.0f;
  // Both arguments scale with the product of the lengths, so neither vector needs normalising, and
  // the result lies in 0..180.
  return std::atan2(std::fabs(cross), Dot(from, to)) * mathf::kRad2Deg;
}

inline float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  const float cross = from.x * to.y - from.y * to.x;
  return Angle(from, to) * mathf::Sign(cross);
}

inline Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity,
                                   float smoothTime, float maxSpeed, float deltaTime) {
  // The floor keeps omega finite when smoothTime is zero or negative.
  smoothTime = mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float k = omega * deltaTime;
  // Approximates exp(-k) without calling exp: k = 1 gives about 0.368.
  const float decay = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
  const Vector2 originalTarget = target;
  // Limits the gap being closed, and so the speed. With maxSpeed 10 and smoothTime 0.5, a target
  // 100 away is chased as if it were 5 away.
  const Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  target = current - change;
  const Vector2 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vector2 output = target + (change + temp) * decay;
  // A positive dot product means the step passed the real target, so it stops there with no
  // leftover velocity.
  if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    velocity = zero();
  }
  return output;
}

}  // namespace engine
