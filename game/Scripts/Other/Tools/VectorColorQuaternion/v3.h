#pragma once
// V3: short-hands on 3D float vectors: named constants, component replacement, component-wise
// product and quotient.

#include <array>
#include <limits>

#include <span>
#include <vector>
#include "game/common.h"

namespace crowdpull {

class V3 {
 public:
  struct Named {
    const char* name;
    Vector3 value;
  };
  static constexpr float kInf = std::numeric_limits<float>::infinity();

  // Named V3 constants, in declaration order (37 in all).
  static constexpr Vector3 l{-1.0f, 0.0f, 0.0f};
  static constexpr Vector3 r{1.0f, 0.0f, 0.0f};
  static constexpr Vector3 d{0.0f, -1.0f, 0.0f};
  static constexpr Vector3 u{0.0f, 1.0f, 0.0f};
  static constexpr Vector3 b{0.0f, 0.0f, -1.0f};
  static constexpr Vector3 f{0.0f, 0.0f, 1.0f};
  static constexpr Vector3 O{0.0f, 0.0f, 0.0f};
  static constexpr Vector3 I{1.0f, 1.0f, 1.0f};
  static constexpr Vector3 negInf{-kInf, -kInf, -kInf};
  static constexpr Vector3 posInf{kInf, kInf, kInf};
  static constexpr Vector3 nnn{-1.0f, -1.0f, -1.0f};
  static constexpr Vector3 nnz{-1.0f, -1.0f, 0.0f};
  static constexpr Vector3 nnp{-1.0f, -1.0f, 1.0f};
  static constexpr Vector3 nzn{-1.0f, 0.0f, -1.0f};
  static constexpr Vector3 nzz{-1.0f, 0.0f, 0.0f};
  static constexpr Vector3 nzp{-1.0f, 0.0f, 1.0f};
  static constexpr Vector3 npn{-1.0f, 1.0f, -1.0f};
  static constexpr Vector3 npz{-1.0f, 1.0f, 0.0f};
  static constexpr Vector3 npp{-1.0f, 1.0f, 1.0f};
  static constexpr Vector3 znn{0.0f, -1.0f, -1.0f};
  static constexpr Vector3 znz{0.0f, -1.0f, 0.0f};
  static constexpr Vector3 znp{0.0f, -1.0f, 1.0f};
  static constexpr Vector3 zzn{0.0f, 0.0f, -1.0f};
  static constexpr Vector3 zzz{0.0f, 0.0f, 0.0f};
  static constexpr Vector3 zzp{0.0f, 0.0f, 1.0f};
  static constexpr Vector3 zpn{0.0f, 1.0f, -1.0f};
  static constexpr Vector3 zpz{0.0f, 1.0f, 0.0f};
  static constexpr Vector3 zpp{0.0f, 1.0f, 1.0f};
  static constexpr Vector3 pnn{1.0f, -1.0f, -1.0f};
  static constexpr Vector3 pnz{1.0f, -1.0f, 0.0f};
  static constexpr Vector3 pnp{1.0f, -1.0f, 1.0f};
  static constexpr Vector3 pzn{1.0f, 0.0f, -1.0f};
  static constexpr Vector3 pzz{1.0f, 0.0f, 0.0f};
  static constexpr Vector3 pzp{1.0f, 0.0f, 1.0f};
  static constexpr Vector3 ppn{1.0f, 1.0f, -1.0f};
  static constexpr Vector3 ppz{1.0f, 1.0f, 0.0f};
  static constexpr Vector3 ppp{1.0f, 1.0f, 1.0f};

  // Every named constant with its name, in declaration order.
  static constexpr std::array<Named, 37> kNamed{{
      {"l", l},     {"r", r},     {"d", d},     {"u", u},           {"b", b},
      {"f", f},     {"O", O},     {"I", I},     {"negInf", negInf}, {"posInf", posInf},
      {"nnn", nnn}, {"nnz", nnz}, {"nnp", nnp}, {"nzn", nzn},       {"nzz", nzz},
      {"nzp", nzp}, {"npn", npn}, {"npz", npz}, {"npp", npp},       {"znn", znn},
      {"znz", znz}, {"znp", znp}, {"zzn", zzn}, {"zzz", zzz},       {"zzp", zzp},
      {"zpn", zpn}, {"zpz", zpz}, {"zpp", zpp}, {"pnn", pnn},       {"pnz", pnz},
      {"pnp", pnp}, {"pzn", pzn}, {"pzz", pzz}, {"pzp", pzp},       {"ppn", ppn},
      {"ppz", ppz}, {"ppp", ppp},
  }};

  // Component replacement.
  static constexpr Vector3 X(const Vector3& v, float x) { return {x, v.y, v.z}; }
  static constexpr Vector3 Y(const Vector3& v, float y) { return {v.x, y, v.z}; }
  static constexpr Vector3 Z(const Vector3& v, float z) { return {v.x, v.y, z}; }
  static constexpr Vector3 Xy(const Vector3& v, float x, float y) { return {x, y, v.z}; }
  static constexpr Vector3 Xz(const Vector3& v, float x, float z) { return {x, v.y, z}; }
  static constexpr Vector3 Yz(const Vector3& v, float y, float z) { return {v.x, y, z}; }

  // Component-wise product and quotient.
  static constexpr Vector3 Mul(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  static constexpr Vector3 Div(const Vector3& a, const Vector3& b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
  }
  // Product of all vectors; (0, 0, 0) for none.
  static Vector3 Mul(std::span<const Vector3> arr);

  static float Dis(const Vector3& a, const Vector3& b);
  // a moved toward b by at most d (a negative d moves away from b).
  static Vector3 Move(const Vector3& a, const Vector3& b, float d);
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
  static Vector3 UnLerp(const Vector3& a, const Vector3& b, float t);
  static constexpr float Dot(const Vector3& lhs, const Vector3& rhs) {
    return lhs.x * rhs.x + lhs.y * rhs.y + lhs.z * rhs.z;
  }
  static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Mag(const Vector3& v);
  // v / |v|, or zero when |v| <= 0.00001.
  static Vector3 Nor(const Vector3& v);
  // Unsigned angle in degrees; 0 when either vector is (nearly) zero.
  static float Ang(const Vector3& a, const Vector3& b);
  // Ang(a, b), negative when the turn from a to b is clockwise about axis.
  static float SignAng(const Vector3& a, const Vector3& b, const Vector3& axis);
  static Vector3 ClampMag(const Vector3& v, float d);
  static Vector3 Clamp(const Vector3& v, float a, float b);
  // Every component between the two bounds' components, ends included, in either order.
  static bool IsBet(const Vector3& v, const Vector3& a, const Vector3& b);
  static constexpr Vector3 Min(const Vector3& a, const Vector3& b) { return Vector3::Min(a, b); }
  static constexpr Vector3 Max(const Vector3& a, const Vector3& b) { return Vector3::Max(a, b); }
  static Vector3 Project(const Vector3& v, const Vector3& onNor);
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& plnNor);
  static constexpr Vector3 Reflect(const Vector3& inDir, const Vector3& inNor) {
    return inDir - 2.0f * Dot(inDir, inNor) * inNor;
  }
  // Turns a toward b by at most maxRadD radians; its length moves by at most maxMagD.
  static Vector3 Rot(const Vector3& a, const Vector3& b, float maxRadD, float maxMagD);
  static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
  static Vector3 UnSlerp(const Vector3& a, const Vector3& b, float t);
  // Gram-Schmidt in place.
  static void OrthoNor(Vector3& nor, Vector3& tangent);
  static void OrthoNor(Vector3& nor, Vector3& tangent, Vector3& binor);
  // Per component, the Bezier value at t of the array's x, y and z values.
  static Vector3 DegLerp(float t, std::span<const Vector3> arr);
  // Bounding box of the list; an empty list leaves min and max as they are.
  static void LisMinMax(std::span<const Vector3> lis, Vector3& min, Vector3& max);
};

}  // namespace crowdpull
