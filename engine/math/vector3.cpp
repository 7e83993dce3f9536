/*
 * Holds the Vector3 operations that turn, blend or damp vectors over several steps. Slerp and
 * RotateTowards split each input into a direction and a length, get an axis and angle from
 * TurnBetween, turn the first direction with RotateAbout and then apply the new length. Inputs too
 * short to have a direction fall back to straight-line movement.
 */
#include "engine/math/vector3.h"

namespace engine {

namespace {

// Rotates v about the unit axis by angle radians (Rodrigues' formula).
Vector3 RotateAbout(const Vector3& v, const Vector3& axis, float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1.0f - c));
}

// Any unit vector perpendicular to the unit vector v.
Vector3 AnyPerpendicular(const Vector3& v) {
  // Crossing with a nearly parallel vector would leave almost nothing to normalize. If |v.x| is at
  // least 0.9, |v.y| is at most about 0.44, so up is well clear of v.
  const Vector3 other = std::fabs(v.x) < 0.9f ? Vector3::right() : Vector3::up();
  return Vector3::Cross(v, other).normalized();
}

// The axis and angle that turn unit vector a into unit vector b.
void TurnBetween(const Vector3& a, const Vector3& b, Vector3& axis, float& angle) {
  const Vector3 cross = Vector3::Cross(a, b);
  const float sinAngle = cross.magnitude();
  // atan2 stays accurate near 0 and pi, where an arc cosine loses precision.
  angle = std::atan2(sinAngle, Vector3::Dot(a, b));
  // Parallel or opposite inputs have no usable cross product, and any perpendicular axis then
  // serves.
  axis = sinAngle > 1e-6f ? cross / sinAngle : AnyPerpendicular(a);
}

}  // namespace

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
  normal.Normalize();
  // The normal must be settled first, since the tangent is projected against it.
  if (normal == zero()) normal = right();
  tangent = ProjectOnPlane(tangent, normal).normalized();
  if (tangent == zero()) tangent = AnyPerpendicular(normal);
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  const float lenA = a.magnitude();
  const float lenB = b.magnitude();
  if (lenA < 1e-6f || lenB < 1e-6f) return LerpUnclamped(a, b, t);
  Vector3 axis;
  float angle = 0.0f;
  TurnBetween(a / lenA, b / lenB, axis, angle);
  const float length = mathf::LerpUnclamped(lenA, lenB, t);
  // Halfway from (1, 0, 0) to (0, 3, 0) this turns 45 degrees and gives length 2.
  return RotateAbout(a / lenA, axis, angle * t) * length;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
  return SlerpUnclamped(a, b, mathf::Clamp01(t));
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
  const float lenA = current.magnitude();
  const float lenB = target.magnitude();
  if (lenA < 1e-6f || lenB < 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
  Vector3 axis;
  float angle = 0.0f;
  TurnBetween(current / lenA, target / lenB, axis, angle);
  // A negative delta turns away, but no further than straight opposite.
  const float turn = mathf::Clamp(maxRadiansDelta, angle - mathf::kPi, angle);
  const float length = mathf::MoveTowards(lenA, lenB, maxMagnitudeDelta);
  return RotateAbout(current / lenA, axis, turn) * length;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float k = omega * deltaTime;
  // Approximates exp(-k) without calling it: k = 1 gives 1 / 2.715, about 0.368.
  const float decay = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
  const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  const Vector3 clampedTarget = current - change;
  const Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vector3 output = clampedTarget + (change + temp) * decay;
  // Never overshoot the target.
  if (Dot(target - current, output - target) > 0.0f) {
    // Reached when the step went past the target; leftover velocity would carry the next call
    // beyond it.
    output = target;
    velocity = zero();
  }
  return output;
}

}  // namespace engine
