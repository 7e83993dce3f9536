/*
 * Compiles the combined math header and checks one rotation through it.
 */
#include <gtest/gtest.h>

#include "engine/math/math.h"

namespace engine {
namespace {

TEST(MathSmoke, HeadersCompile) {
  EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
}

}  // namespace
}  // namespace engine
