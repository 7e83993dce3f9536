#pragma once
// V3: short-hands on 3D float vectors: named constants and component replacement (their tables,
// generated into v3_tables.h), component-wise product and quotient.

#include <span>
#include <vector>

#include "game/Scripts/Other/Tools/VectorColorQuaternion/v3_tables.h"
#include "game/common.h"

namespace crowdpull {

class V3 : public V3Tables {
 public:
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
