#pragma once

#include <ostream>
#include <stdexcept>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

// A 4x4 float matrix stored column-major (m[column * 4 + row]), the layout OpenGL takes as is.
// Matrices act on column vectors: M * v, and (A * B) * v == A * (B * v).
//
// Camera conventions. The world is left-handed (+x right, +y up, +z forward) and a camera looks
// along its own +z. View space follows OpenGL instead: right-handed, camera looking down -z. So
// a world-to-view matrix is Scale(1, 1, -1) * inverse(TRS(cameraPosition, cameraRotation, 1)),
// which View() and LookAt() build. Perspective() and Ortho() then map view space to OpenGL clip
// space (depth -1 at the near plane, +1 at the far plane). The z flip is a reflection, yet it
// leaves the on-screen winding of triangles unchanged: a triangle wound clockwise as seen by the
// camera in the world is still clockwise on screen.
struct Matrix4x4 {
  float m[16] = {0};

  constexpr Matrix4x4() = default;
  // Builds the matrix from its four columns.
  constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
      : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w,
          c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

  static constexpr Matrix4x4 zero() { return {}; }
  static constexpr Matrix4x4 identity() {
    return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  }

  // Element at (row, column).
  constexpr float& operator()(int row, int col) { return m[Index(row, col)]; }
  constexpr float operator()(int row, int col) const { return m[Index(row, col)]; }
  // Element by flat column-major index.
  constexpr float& operator[](int i) { return m[Index(i % 4, i / 4)]; }
  constexpr float operator[](int i) const { return m[Index(i % 4, i / 4)]; }
  const float* data() const { return m; }

  constexpr Vector4 GetColumn(int c) const {
    return {(*this)(0, c), (*this)(1, c), (*this)(2, c), (*this)(3, c)};
  }
  constexpr Vector4 GetRow(int r) const {
    return {(*this)(r, 0), (*this)(r, 1), (*this)(r, 2), (*this)(r, 3)};
  }
  constexpr void SetColumn(int c, const Vector4& v) {
    (*this)(0, c) = v.x;
    (*this)(1, c) = v.y;
    (*this)(2, c) = v.z;
    (*this)(3, c) = v.w;
  }
  constexpr void SetRow(int r, const Vector4& v) {
    (*this)(r, 0) = v.x;
    (*this)(r, 1) = v.y;
    (*this)(r, 2) = v.z;
    (*this)(r, 3) = v.w;
  }

  // The translation part (last column).
  constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
  // The rotation of a TRS matrix (scale and shear removed).
  Quaternion rotation() const;
  // Length of each of the first three columns: the scale of a TRS matrix without negative
  // factors or shear.
  Vector3 lossyScale() const;
  bool isIdentity() const;

  float determinant() const;
  // The general inverse; the zero matrix when the matrix is singular.
  Matrix4x4 inverse() const;
  constexpr Matrix4x4 transpose() const;

  // Transforms a position, dividing by the resulting w (for projections).
  Vector3 MultiplyPoint(const Vector3& p) const;
  // Transforms a position by an affine matrix (the last row is taken as 0 0 0 1).
  constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
  }
  // Transforms a direction (no translation).
  constexpr Vector3 MultiplyVector(const Vector3& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
  }

  // Translation, then rotation, then scale applied to a point: T * R * S.
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  static constexpr Matrix4x4 Translate(const Vector3& v) {
    return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {v.x, v.y, v.z, 1}};
  }
  static Matrix4x4 Rotate(const Quaternion& q);
  static constexpr Matrix4x4 Scale(const Vector3& v) {
    return {{v.x, 0, 0, 0}, {0, v.y, 0, 0}, {0, 0, v.z, 0}, {0, 0, 0, 1}};
  }
  // OpenGL perspective projection; fov is the vertical field of view in degrees.
  static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
  // OpenGL orthographic projection of the view-space box [left, right] x [bottom, top] x
  // [-zFar, -zNear].
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // World-to-view matrix of a camera at `position` with world rotation `rotation`.
  static Matrix4x4 View(const Vector3& position, const Quaternion& rotation);
  // World-to-view matrix of a camera at eye looking at target, its up leaning towards `up`.
  static Matrix4x4 LookAt(const Vector3& eye, const Vector3& target,
                          const Vector3& up = Vector3::up());

 private:
  static constexpr int Index(int row, int col) {
    if (row < 0 || row > 3 || col < 0 || col > 3) {
      throw std::out_of_range("Matrix4x4 index out of range");
    }
    return col * 4 + row;
  }
};

constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      r.m[c * 4 + row] = a.m[row] * b.m[c * 4] + a.m[4 + row] * b.m[c * 4 + 1] +
                         a.m[8 + row] * b.m[c * 4 + 2] + a.m[12 + row] * b.m[c * 4 + 3];
    }
  }
  return r;
}

constexpr Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
  return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
          a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
          a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
          a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}

// Equal when every column is equal as a Vector4 (within 1e-5).
constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int c = 0; c < 4; ++c) {
    if (a.GetColumn(c) != b.GetColumn(c)) return false;
  }
  return true;
}
constexpr bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

constexpr Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) r.m[row * 4 + c] = m[c * 4 + row];
  }
  return r;
}

inline bool Matrix4x4::isIdentity() const { return *this == identity(); }

std::ostream& operator<<(std::ostream& os, const Matrix4x4& mat);

}  // namespace engine
