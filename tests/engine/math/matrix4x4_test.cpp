/*
 * Checks the 4x4 matrix from its storage layout up to the camera matrices built on it. The layout
 * test comes first because the others rely on the same element order, and the transform tests
 * compare a matrix with the equivalent vector and quaternion arithmetic. World space is
 * left-handed with forward along +z, while view space looks down -z, so the view tests centre on
 * that flip. Results are compared within a tolerance through MatNear and the shared vector and
 * rotation helpers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/math/matrix4x4.h"
#include "tests/engine/math/near.h"

namespace engine {
namespace {

using testing_math::RotNear;
using testing_math::VecNear;

::testing::AssertionResult MatNear(const Matrix4x4& a, const Matrix4x4& b, float tolerance) {
  // Stops at the first element out of tolerance; the index in the message follows storage order,
  // so 12 means row 0 of column 3.
  for (int i = 0; i < 16; ++i) {
    if (std::fabs(a.m[i] - b.m[i]) > tolerance) {
      return ::testing::AssertionFailure() << a << " differs from " << b << " at " << i;
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(Matrix4x4, StorageIsColumnMajor) {
  const Matrix4x4 t = Matrix4x4::Translate({5, 6, 7});
  // OpenGL takes the translation from elements 12, 13 and 14.
  EXPECT_EQ(t.m[12], 5.0f);
  EXPECT_EQ(t.m[13], 6.0f);
  EXPECT_EQ(t.m[14], 7.0f);
  // The two-argument form takes row, then column, and reads element row + 4 * column: 0 + 4 * 3 =
  // 12.
  EXPECT_EQ(t(0, 3), 5.0f);
  EXPECT_EQ(t[13], 6.0f);
  EXPECT_EQ(t.GetColumn(3), Vector4(5, 6, 7, 1));
  EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 5));
  EXPECT_EQ(t.GetPosition(), Vector3(5, 6, 7));
  Matrix4x4 m = Matrix4x4::identity();
  m.SetColumn(1, {1, 2, 3, 4});
  EXPECT_EQ(m(2, 1), 3.0f);
  // Row 3 of column 1 is element 3 + 4 * 1 = 7.
  EXPECT_EQ(m.m[7], 4.0f);
  m.SetRow(0, {9, 8, 7, 6});
  // A row is spread through storage in steps of four, so its second value lands in element 4 and
  // replaces the 1 set by SetColumn.
  EXPECT_EQ(m.m[4], 8.0f);
  EXPECT_EQ(m.transpose()(1, 0), 8.0f);
  EXPECT_EQ(m.transpose().transpose(), m);
  EXPECT_THROW(m(4, 0), std::out_of_range);
  EXPECT_TRUE(Matrix4x4::identity().isIdentity());
  EXPECT_FALSE(m.isIdentity());
}

TEST(Matrix4x4, TrsAppliesScaleThenRotationThenTranslation) {
  const Vector3 pos{1, 2, 3};
  const Quaternion rot = Quaternion::Euler(30, -50, 10);
  const Vector3 scale{2, 0.5f, 3};
  const Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
  const Vector3 p{0.4f, -1, 2};
  EXPECT_TRUE(VecNear(m.MultiplyPoint3x4(p), pos + rot * Vector3::Scale(scale, p), 1e-5f));
  // The bottom row of a TRS matrix is (0, 0, 0, 1), so w stays 1 and the full multiplication
  // agrees with the 3x4 one.
  EXPECT_TRUE(VecNear(m.MultiplyPoint(p), pos + rot * Vector3::Scale(scale, p), 1e-5f));
  // Directions ignore the translation, which is why pos is missing from the expected value.
  EXPECT_TRUE(VecNear(m.MultiplyVector(p), rot * Vector3::Scale(scale, p), 1e-5f));
  EXPECT_TRUE(MatNear(
      m, Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale), 1e-6f));
  EXPECT_TRUE(RotNear(m.rotation(), rot, 1e-3f));
  EXPECT_TRUE(VecNear(m.lossyScale(), scale, 1e-5f));
  EXPECT_EQ(m.GetPosition(), pos);
  EXPECT_TRUE(VecNear(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p, 1e-5f));
  // The determinant is the product of the scales, 2 * 0.5 * 3 = 3; rotation and translation do not
  // change it.
  EXPECT_NEAR(m.determinant(), 3.0f, 1e-5f);
}

TEST(Matrix4x4, ProductComposesRightToLeft) {
  const Matrix4x4 a = Matrix4x4::TRS({1, 0, 0}, Quaternion::Euler(0, 90, 0), Vector3::one());
  const Matrix4x4 b = Matrix4x4::Translate({0, 0, 5});
  const Vector3 p{0, 1, 0};
  EXPECT_TRUE(VecNear((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p)), 1e-5f));
  // b moves the point forward, then a turns forward into right and shifts it.
  EXPECT_TRUE(VecNear((a * b).MultiplyPoint(p), {6, 1, 0}, 1e-5f));
  // In the other order a leaves the point on its axis and shifts it to (1, 1, 0), then b moves it
  // forward by 5.
  EXPECT_TRUE(VecNear((b * a).MultiplyPoint(p), {1, 1, 5}, 1e-5f));
  // With w = 1 the translation applies: forward turns to (1, 0, 0) and is shifted to (2, 0, 0).
  const Vector4 v = a * Vector4{0, 0, 1, 1};
  EXPECT_EQ(v, Vector4(2, 0, 0, 1));
}

TEST(Matrix4x4, GeneralInverse) {
  // The fixed seed gives the same matrices on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> d(-3.0f, 3.0f);
  for (int n = 0; n < 50; ++n) {
    Matrix4x4 m;
    for (float& e : m.m) e = d(rng);
    // Close to singular, rounding errors in the inverse grow beyond the tolerance used below, so
    // such matrices are skipped.
    if (std::fabs(m.determinant()) < 0.5f) continue;
    EXPECT_TRUE(MatNear(m * m.inverse(), Matrix4x4::identity(), 1e-4f)) << m;
    EXPECT_TRUE(MatNear(m.inverse() * m, Matrix4x4::identity(), 1e-4f)) << m;
  }
  const Matrix4x4 proj = Matrix4x4::Perspective(60, 1.5f, 0.3f, 100);
  EXPECT_TRUE(MatNear(proj * proj.inverse(), Matrix4x4::identity(), 1e-4f));
  EXPECT_NEAR(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f, 1e-5f);
  // Singular matrices have no inverse.
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToClipRange) {
  const float fov = 60, aspect = 0.5625f, n = 0.3f, f = 1000;
  const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, n, f);
  // View space looks down -z.
  EXPECT_NEAR(p.MultiplyPoint({0, 0, -n}).z, -1.0f, 1e-5f);
  EXPECT_NEAR(p.MultiplyPoint({0, 0, -f}).z, 1.0f, 1e-4f);
  // Half the height seen at distance 10 is 10 * tan(30°), about 5.77; multiplied by the aspect it
  // gives the half width, so this point sits on the top right edge of the view.
  const float halfHeight = 10.0f * std::tan(fov * 0.5f * mathf::kDeg2Rad);
  const Vector3 corner = p.MultiplyPoint({halfHeight * aspect, halfHeight, -10});
  EXPECT_NEAR(corner.x, 1.0f, 1e-5f);
  EXPECT_NEAR(corner.y, 1.0f, 1e-5f);
  EXPECT_GT(corner.z, -1.0f);
  EXPECT_LT(corner.z, 1.0f);
  // Before the divide, w holds the distance in front of the camera, which is what makes far things
  // smaller.
  EXPECT_NEAR((p * Vector4{0, 0, -10, 1}).w, 10.0f, 1e-5f);
}

TEST(Matrix4x4, OrthoMapsBoxToClipCube) {
  const Matrix4x4 o = Matrix4x4::Ortho(-2, 6, -1, 3, 0.5f, 10);
  EXPECT_TRUE(VecNear(o.MultiplyPoint({-2, -1, -0.5f}), {-1, -1, -1}, 1e-5f));
  EXPECT_TRUE(VecNear(o.MultiplyPoint({6, 3, -10}), {1, 1, 1}, 1e-5f));
  // Depth is linear here, unlike in a perspective projection, so the middle of the box, (0.5 + 10)
  // / 2 = 5.25, maps to 0.
  EXPECT_TRUE(VecNear(o.MultiplyPoint({2, 1, -5.25f}), {0, 0, 0}, 1e-5f));
}

TEST(Matrix4x4, ViewMatrixOfLeftHandedCamera) {
  struct Case {
    Vector3 eye, target, world, view;
  };
  const Case cases[] = {
      // Camera behind the origin looking forward: world right/up stay right/up, depth is -z.
      {{0, 0, -10}, {0, 0, 0}, {0, 0, 0}, {0, 0, -10}},
      {{0, 0, -10}, {0, 0, 0}, {1, 2, 0}, {1, 2, -10}},
      // Camera in front looking back: world +x is on its left.
      {{0, 0, 10}, {0, 0, 0}, {1, 2, 0}, {-1, 2, -10}},
      // Camera to the left looking right: world +z (forward) is on its left.
      {{-5, 0, 0}, {0, 0, 0}, {0, 1, 3}, {-3, 1, -5}},
      // Camera above looking down (up hint forward keeps world forward at screen top).
      {{0, 8, 0}, {0, 0, 0}, {1, 0, 2}, {1, 2, -8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "eye " << c.eye << " world " << c.world);
    // Only the camera above the origin has a positive y. It looks straight down, parallel to world
    // up, so up could not fix its roll and forward is used instead.
    const Vector3 up = c.eye.y > 0 ? Vector3::forward() : Vector3::up();
    const Matrix4x4 view = Matrix4x4::LookAt(c.eye, c.target, up);
    EXPECT_TRUE(VecNear(view.MultiplyPoint3x4(c.world), c.view, 1e-5f));
    // Same as flipping z after the inverse camera transform.
    const Quaternion rot = Quaternion::LookRotation(c.target - c.eye, up);
    const Matrix4x4 expected =
        Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::TRS(c.eye, rot, Vector3::one()).inverse();
    EXPECT_TRUE(MatNear(view, expected, 1e-5f));
    // View takes a rotation where LookAt takes a target; with the rotation derived from that
    // target they must agree.
    EXPECT_TRUE(MatNear(Matrix4x4::View(c.eye, rot), view, 1e-6f));
  }
  // Through a projection, the looked-at point lands in the middle of the screen.
  const Matrix4x4 viewProj =
      Matrix4x4::Perspective(60, 1, 0.1f, 100) * Matrix4x4::LookAt({3, 4, -5}, {1, 1, 1});
  const Vector3 clip = viewProj.MultiplyPoint({1, 1, 1});
  EXPECT_NEAR(clip.x, 0.0f, 1e-5f);
  EXPECT_NEAR(clip.y, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
