/*
 * Builds transform, camera and projection matrices, and takes them apart or inverts them. Points
 * pass through View or LookAt into view space, then through Perspective or Ortho into clip space,
 * and MultiplyPoint does the final divide by w. The determinant and the inverse share one set of
 * 2x2 minors, computed in double and narrowed to float at the end. Elements are written by (row,
 * column), so the formulas read as on paper despite the column-major storage.
 */
#include "engine/math/matrix4x4.h"

#include <cmath>

namespace engine {

// Reads the up and forward columns only, so a negative x scale in column 0 has no effect on the
// result.
Quaternion Matrix4x4::rotation() const {
  const Vector3 forward = GetColumn(2).xyz();
  const Vector3 up = GetColumn(1).xyz();
  return Quaternion::LookRotation(forward, up);
}

// Lengths carry no sign: a scale of (-2, 1, 1) comes back as (2, 1, 1).
Vector3 Matrix4x4::lossyScale() const {
  return {GetColumn(0).xyz().magnitude(), GetColumn(1).xyz().magnitude(),
          GetColumn(2).xyz().magnitude()};
}

namespace {

// The 2x2 minors of the top two rows (s) and the bottom two rows (c), pairing columns
// (0,1) (0,2) (0,3) (1,2) (1,3) (2,3). The determinant is sum of s[i] * c[5 - i] with signs.
struct Minors {
  double s[6];
  double c[6];
};

Minors ComputeMinors(const Matrix4x4& a) {
  // Widened to double because the minors subtract products that may nearly cancel.
  auto e = [&a](int r, int col) { return static_cast<double>(a(r, col)); };
  Minors n{};
  const int pairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
  for (int i = 0; i < 6; ++i) {
    const int p = pairs[i][0], q = pairs[i][1];
    n.s[i] = e(0, p) * e(1, q) - e(0, q) * e(1, p);
    n.c[i] = e(2, p) * e(3, q) - e(2, q) * e(3, p);
  }
  return n;
}

// For a diagonal of 1, 2, 3, 4, s[0] is 2 and c[5] is 12, giving 24; the other terms vanish.
double Determinant(const Minors& n) {
  return n.s[0] * n.c[5] - n.s[1] * n.c[4] + n.s[2] * n.c[3] + n.s[3] * n.c[2] - n.s[4] * n.c[1] +
         n.s[5] * n.c[0];
}

}  // namespace

float Matrix4x4::determinant() const {
  return static_cast<float>(Determinant(ComputeMinors(*this)));
}

Matrix4x4 Matrix4x4::inverse() const {
  const Minors n = ComputeMinors(*this);
  const double det = Determinant(n);
  // The test is for exact zero, so a nearly singular matrix is still inverted and may hold huge
  // values. Infinite or NaN determinants also end here.
  if (det == 0.0 || !std::isfinite(det)) return zero();
  const double inv = 1.0 / det;
  auto e = [this](int r, int col) { return static_cast<double>((*this)(r, col)); };
  const double* s = n.s;
  const double* c = n.c;
  // Adjugate via the Laplace expansion over the two row pairs.
  const double r[4][4] = {
      {e(1, 1) * c[5] - e(1, 2) * c[4] + e(1, 3) * c[3],
       -e(0, 1) * c[5] + e(0, 2) * c[4] - e(0, 3) * c[3],
       e(3, 1) * s[5] - e(3, 2) * s[4] + e(3, 3) * s[3],
       -e(2, 1) * s[5] + e(2, 2) * s[4] - e(2, 3) * s[3]},
      {-e(1, 0) * c[5] + e(1, 2) * c[2] - e(1, 3) * c[1],
       e(0, 0) * c[5] - e(0, 2) * c[2] + e(0, 3) * c[1],
       -e(3, 0) * s[5] + e(3, 2) * s[2] - e(3, 3) * s[1],
       e(2, 0) * s[5] - e(2, 2) * s[2] + e(2, 3) * s[1]},
      {e(1, 0) * c[4] - e(1, 1) * c[2] + e(1, 3) * c[0],
       -e(0, 0) * c[4] + e(0, 1) * c[2] - e(0, 3) * c[0],
       e(3, 0) * s[4] - e(3, 1) * s[2] + e(3, 3) * s[0],
       -e(2, 0) * s[4] + e(2, 1) * s[2] - e(2, 3) * s[0]},
      {-e(1, 0) * c[3] + e(1, 1) * c[1] - e(1, 2) * c[0],
       e(0, 0) * c[3] - e(0, 1) * c[1] + e(0, 2) * c[0],
       -e(3, 0) * s[3] + e(3, 1) * s[1] - e(3, 2) * s[0],
       e(2, 0) * s[3] - e(2, 1) * s[1] + e(2, 2) * s[0]},
  };
  Matrix4x4 out;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) out(row, col) = static_cast<float>(r[row][col] * inv);
  }
  return out;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  const Vector4 v = *this * Vector4{p, 1.0f};
  // A point with w 0 has no finite image; it becomes the zero vector instead of dividing by zero.
  const float w = v.w != 0.0f ? 1.0f / v.w : 0.0f;
  return {v.x * w, v.y * w, v.z * w};
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
  const Vector3 x = q * Vector3::right();
  const Vector3 y = q * Vector3::up();
  const Vector3 z = q * Vector3::forward();
  return {Vector4{x, 0.0f}, Vector4{y, 0.0f}, Vector4{z, 0.0f}, {0, 0, 0, 1}};
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation,
                         const Vector3& scale) {
  // Scaling each rotated axis gives the columns of R * S directly, and the position fills the last
  // column, so no matrix product is needed.
  const Vector3 x = rotation * Vector3::right() * scale.x;
  const Vector3 y = rotation * Vector3::up() * scale.y;
  const Vector3 z = rotation * Vector3::forward() * scale.z;
  return {Vector4{x, 0.0f}, Vector4{y, 0.0f}, Vector4{z, 0.0f}, Vector4{position, 1.0f}};
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
  // A fov of 90 gives f = 1; with aspect 2, x is then scaled by 0.5. Aspect must not be 0, and
  // zNear must differ from zFar.
  const float f = 1.0f / std::tan(fov * mathf::kDeg2Rad * 0.5f);
  const float depth = zNear - zFar;
  Matrix4x4 r;
  r(0, 0) = f / aspect;
  r(1, 1) = f;
  // With near 1 and far 3 these two entries are -2 and -3: z = -1 gives -1 / 1 = -1, and z = -3
  // gives 3 / 3 = 1.
  r(2, 2) = (zFar + zNear) / depth;
  r(2, 3) = 2.0f * zFar * zNear / depth;
  // Makes clip w equal to -z, the distance in front of the camera, so the divide shrinks far
  // objects. Element (3, 3) has to stay 0 for this.
  r(3, 2) = -1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
  Matrix4x4 r = identity();
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  // Negative because visible points have negative view z, while depth must grow with distance.
  r(2, 2) = -2.0f / (zFar - zNear);
  // Centres the range: left 0 and right 10 give scale 0.2 and offset -1, so 0 maps to -1 and 10 to
  // 1.
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return r;
}

Matrix4x4 Matrix4x4::View(const Vector3& position, const Quaternion& rotation) {
  // Using the axes as rows inverts the rotation only if they are perpendicular and of unit length,
  // hence the normalising.
  const Quaternion q = rotation.normalized();
  const Vector3 right = q * Vector3::right();
  const Vector3 up = q * Vector3::up();
  const Vector3 forward = q * Vector3::forward();
  // Rows of the inverse rotation, with the forward row negated for the z flip.
  Matrix4x4 r = identity();
  r.SetRow(0, {right.x, right.y, right.z, -Vector3::Dot(right, position)});
  r.SetRow(1, {up.x, up.y, up.z, -Vector3::Dot(up, position)});
  // The offset is positive because the whole row is negated. An unrotated camera at z = -10 sees
  // the world origin at view z = -10, ten units ahead.
  r.SetRow(2, {-forward.x, -forward.y, -forward.z, Vector3::Dot(forward, position)});
  return r;
}

// Eye and target should differ, as equal points leave a zero forward vector.
Matrix4x4 Matrix4x4::LookAt(const Vector3& eye, const Vector3& target, const Vector3& up) {
  return View(eye, Quaternion::LookRotation(target - eye, up));
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& mat) {
  for (int r = 0; r < 4; ++r) {
    os << (r == 0 ? "[" : " ") << mat(r, 0) << ' ' << mat(r, 1) << ' ' << mat(r, 2) << ' '
       << mat(r, 3) << (r == 3 ? "]" : ";");
  }
  return os;
}

}  // namespace engine
