#pragma once

// Tolerant comparisons for the value-type tests, with readable failure messages.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/math.h"

namespace engine::testing_math {

inline ::testing::AssertionResult VecNear(const Vector3& actual, const Vector3& expected,
                                          float tolerance) {
  const float d = Vector3::Distance(actual, expected);
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is " << d << " away from " << expected
                                       << " (tolerance " << tolerance << ")";
}

// True when both quaternions turn vectors the same way, within toleranceDegrees.
inline ::testing::AssertionResult RotNear(const Quaternion& actual, const Quaternion& expected,
                                          float toleranceDegrees) {
  // Angle of the relative rotation conj(actual) * expected, in double precision.
  const double ax = actual.x, ay = actual.y, az = actual.z, aw = actual.w;
  const double bx = expected.x, by = expected.y, bz = expected.z, bw = expected.w;
  const double rx = aw * bx - ax * bw - ay * bz + az * by;
  const double ry = aw * by - ay * bw - az * bx + ax * bz;
  const double rz = aw * bz - az * bw - ax * by + ay * bx;
  const double rw = aw * bw + ax * bx + ay * by + az * bz;
  const double degrees =
      2.0 * std::atan2(std::sqrt(rx * rx + ry * ry + rz * rz), std::fabs(rw)) * 57.29577951308232;
  if (degrees <= toleranceDegrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << actual << " (euler " << actual.eulerAngles() << ") is " << degrees << " degrees from "
         << expected << " (euler " << expected.eulerAngles() << ")";
}

// Angles compared on the circle, so 359.9999 is near 0.
inline ::testing::AssertionResult AngleNear(float actual, float expected, float tolerance) {
  const float d = std::fabs(mathf::DeltaAngle(actual, expected));
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is " << d << " degrees from " << expected;
}

}  // namespace engine::testing_math
