#pragma once
// V4: short-hands on 4D float vectors: named constants, component replacement, component-wise
// product and quotient.

#include <array>
#include <limits>

#include "game/common.h"

namespace crowdpull {

class V4 {
 public:
  struct Named {
    const char* name;
    Vector4 value;
  };
  static constexpr float kInf = std::numeric_limits<float>::infinity();

  // Named V4 constants, in declaration order (85 in all).
  static constexpr Vector4 O{0.0f, 0.0f, 0.0f, 0.0f};
  static constexpr Vector4 I{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr Vector4 negInf{-kInf, -kInf, -kInf, -kInf};
  static constexpr Vector4 posInf{kInf, kInf, kInf, kInf};
  static constexpr Vector4 nnnn{-1.0f, -1.0f, -1.0f, -1.0f};
  static constexpr Vector4 nnnz{-1.0f, -1.0f, -1.0f, 0.0f};
  static constexpr Vector4 nnnp{-1.0f, -1.0f, -1.0f, 1.0f};
  static constexpr Vector4 nnzn{-1.0f, -1.0f, 0.0f, -1.0f};
  static constexpr Vector4 nnzz{-1.0f, -1.0f, 0.0f, 0.0f};
  static constexpr Vector4 nnzp{-1.0f, -1.0f, 0.0f, 1.0f};
  static constexpr Vector4 nnpn{-1.0f, -1.0f, 1.0f, -1.0f};
  static constexpr Vector4 nnpz{-1.0f, -1.0f, 1.0f, 0.0f};
  static constexpr Vector4 nnpp{-1.0f, -1.0f, 1.0f, 1.0f};
  static constexpr Vector4 nznn{-1.0f, 0.0f, -1.0f, -1.0f};
  static constexpr Vector4 nznz{-1.0f, 0.0f, -1.0f, 0.0f};
  static constexpr Vector4 nznp{-1.0f, 0.0f, -1.0f, 1.0f};
  static constexpr Vector4 nzzn{-1.0f, 0.0f, 0.0f, -1.0f};
  static constexpr Vector4 nzzz{-1.0f, 0.0f, 0.0f, 0.0f};
  static constexpr Vector4 nzzp{-1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr Vector4 nzpn{-1.0f, 0.0f, 1.0f, -1.0f};
  static constexpr Vector4 nzpz{-1.0f, 0.0f, 1.0f, 0.0f};
  static constexpr Vector4 nzpp{-1.0f, 0.0f, 1.0f, 1.0f};
  static constexpr Vector4 npnn{-1.0f, 1.0f, -1.0f, -1.0f};
  static constexpr Vector4 npnz{-1.0f, 1.0f, -1.0f, 0.0f};
  static constexpr Vector4 npnp{-1.0f, 1.0f, -1.0f, 1.0f};
  static constexpr Vector4 npzn{-1.0f, 1.0f, 0.0f, -1.0f};
  static constexpr Vector4 npzz{-1.0f, 1.0f, 0.0f, 0.0f};
  static constexpr Vector4 npzp{-1.0f, 1.0f, 0.0f, 1.0f};
  static constexpr Vector4 nppn{-1.0f, 1.0f, 1.0f, -1.0f};
  static constexpr Vector4 nppz{-1.0f, 1.0f, 1.0f, 0.0f};
  static constexpr Vector4 nppp{-1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr Vector4 znnn{0.0f, -1.0f, -1.0f, -1.0f};
  static constexpr Vector4 znnz{0.0f, -1.0f, -1.0f, 0.0f};
  static constexpr Vector4 znnp{0.0f, -1.0f, -1.0f, 1.0f};
  static constexpr Vector4 znzn{0.0f, -1.0f, 0.0f, -1.0f};
  static constexpr Vector4 znzz{0.0f, -1.0f, 0.0f, 0.0f};
  static constexpr Vector4 znzp{0.0f, -1.0f, 0.0f, 1.0f};
  static constexpr Vector4 znpn{0.0f, -1.0f, 1.0f, -1.0f};
  static constexpr Vector4 znpz{0.0f, -1.0f, 1.0f, 0.0f};
  static constexpr Vector4 znpp{0.0f, -1.0f, 1.0f, 1.0f};
  static constexpr Vector4 zznn{0.0f, 0.0f, -1.0f, -1.0f};
  static constexpr Vector4 zznz{0.0f, 0.0f, -1.0f, 0.0f};
  static constexpr Vector4 zznp{0.0f, 0.0f, -1.0f, 1.0f};
  static constexpr Vector4 zzzn{0.0f, 0.0f, 0.0f, -1.0f};
  static constexpr Vector4 zzzz{0.0f, 0.0f, 0.0f, 0.0f};
  static constexpr Vector4 zzzp{0.0f, 0.0f, 0.0f, 1.0f};
  static constexpr Vector4 zzpn{0.0f, 0.0f, 1.0f, -1.0f};
  static constexpr Vector4 zzpz{0.0f, 0.0f, 1.0f, 0.0f};
  static constexpr Vector4 zzpp{0.0f, 0.0f, 1.0f, 1.0f};
  static constexpr Vector4 zpnn{0.0f, 1.0f, -1.0f, -1.0f};
  static constexpr Vector4 zpnz{0.0f, 1.0f, -1.0f, 0.0f};
  static constexpr Vector4 zpnp{0.0f, 1.0f, -1.0f, 1.0f};
  static constexpr Vector4 zpzn{0.0f, 1.0f, 0.0f, -1.0f};
  static constexpr Vector4 zpzz{0.0f, 1.0f, 0.0f, 0.0f};
  static constexpr Vector4 zpzp{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr Vector4 zppn{0.0f, 1.0f, 1.0f, -1.0f};
  static constexpr Vector4 zppz{0.0f, 1.0f, 1.0f, 0.0f};
  static constexpr Vector4 zppp{0.0f, 1.0f, 1.0f, 1.0f};
  static constexpr Vector4 pnnn{1.0f, -1.0f, -1.0f, -1.0f};
  static constexpr Vector4 pnnz{1.0f, -1.0f, -1.0f, 0.0f};
  static constexpr Vector4 pnnp{1.0f, -1.0f, -1.0f, 1.0f};
  static constexpr Vector4 pnzn{1.0f, -1.0f, 0.0f, -1.0f};
  static constexpr Vector4 pnzz{1.0f, -1.0f, 0.0f, 0.0f};
  static constexpr Vector4 pnzp{1.0f, -1.0f, 0.0f, 1.0f};
  static constexpr Vector4 pnpn{1.0f, -1.0f, 1.0f, -1.0f};
  static constexpr Vector4 pnpz{1.0f, -1.0f, 1.0f, 0.0f};
  static constexpr Vector4 pnpp{1.0f, -1.0f, 1.0f, 1.0f};
  static constexpr Vector4 pznn{1.0f, 0.0f, -1.0f, -1.0f};
  static constexpr Vector4 pznz{1.0f, 0.0f, -1.0f, 0.0f};
  static constexpr Vector4 pznp{1.0f, 0.0f, -1.0f, 1.0f};
  static constexpr Vector4 pzzn{1.0f, 0.0f, 0.0f, -1.0f};
  static constexpr Vector4 pzzz{1.0f, 0.0f, 0.0f, 0.0f};
  static constexpr Vector4 pzzp{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr Vector4 pzpn{1.0f, 0.0f, 1.0f, -1.0f};
  static constexpr Vector4 pzpz{1.0f, 0.0f, 1.0f, 0.0f};
  static constexpr Vector4 pzpp{1.0f, 0.0f, 1.0f, 1.0f};
  static constexpr Vector4 ppnn{1.0f, 1.0f, -1.0f, -1.0f};
  static constexpr Vector4 ppnz{1.0f, 1.0f, -1.0f, 0.0f};
  static constexpr Vector4 ppnp{1.0f, 1.0f, -1.0f, 1.0f};
  static constexpr Vector4 ppzn{1.0f, 1.0f, 0.0f, -1.0f};
  static constexpr Vector4 ppzz{1.0f, 1.0f, 0.0f, 0.0f};
  static constexpr Vector4 ppzp{1.0f, 1.0f, 0.0f, 1.0f};
  static constexpr Vector4 pppn{1.0f, 1.0f, 1.0f, -1.0f};
  static constexpr Vector4 pppz{1.0f, 1.0f, 1.0f, 0.0f};
  static constexpr Vector4 pppp{1.0f, 1.0f, 1.0f, 1.0f};

  // Every named constant with its name, in declaration order.
  static constexpr std::array<Named, 85> kNamed{{
      {"O", O},       {"I", I},       {"negInf", negInf}, {"posInf", posInf}, {"nnnn", nnnn},
      {"nnnz", nnnz}, {"nnnp", nnnp}, {"nnzn", nnzn},     {"nnzz", nnzz},     {"nnzp", nnzp},
      {"nnpn", nnpn}, {"nnpz", nnpz}, {"nnpp", nnpp},     {"nznn", nznn},     {"nznz", nznz},
      {"nznp", nznp}, {"nzzn", nzzn}, {"nzzz", nzzz},     {"nzzp", nzzp},     {"nzpn", nzpn},
      {"nzpz", nzpz}, {"nzpp", nzpp}, {"npnn", npnn},     {"npnz", npnz},     {"npnp", npnp},
      {"npzn", npzn}, {"npzz", npzz}, {"npzp", npzp},     {"nppn", nppn},     {"nppz", nppz},
      {"nppp", nppp}, {"znnn", znnn}, {"znnz", znnz},     {"znnp", znnp},     {"znzn", znzn},
      {"znzz", znzz}, {"znzp", znzp}, {"znpn", znpn},     {"znpz", znpz},     {"znpp", znpp},
      {"zznn", zznn}, {"zznz", zznz}, {"zznp", zznp},     {"zzzn", zzzn},     {"zzzz", zzzz},
      {"zzzp", zzzp}, {"zzpn", zzpn}, {"zzpz", zzpz},     {"zzpp", zzpp},     {"zpnn", zpnn},
      {"zpnz", zpnz}, {"zpnp", zpnp}, {"zpzn", zpzn},     {"zpzz", zpzz},     {"zpzp", zpzp},
      {"zppn", zppn}, {"zppz", zppz}, {"zppp", zppp},     {"pnnn", pnnn},     {"pnnz", pnnz},
      {"pnnp", pnnp}, {"pnzn", pnzn}, {"pnzz", pnzz},     {"pnzp", pnzp},     {"pnpn", pnpn},
      {"pnpz", pnpz}, {"pnpp", pnpp}, {"pznn", pznn},     {"pznz", pznz},     {"pznp", pznp},
      {"pzzn", pzzn}, {"pzzz", pzzz}, {"pzzp", pzzp},     {"pzpn", pzpn},     {"pzpz", pzpz},
      {"pzpp", pzpp}, {"ppnn", ppnn}, {"ppnz", ppnz},     {"ppnp", ppnp},     {"ppzn", ppzn},
      {"ppzz", ppzz}, {"ppzp", ppzp}, {"pppn", pppn},     {"pppz", pppz},     {"pppp", pppp},
  }};

  static constexpr Vector4 X(const Vector4& v, float x) { return {x, v.y, v.z, v.w}; }
  static constexpr Vector4 Y(const Vector4& v, float y) { return {v.x, y, v.z, v.w}; }
  static constexpr Vector4 Z(const Vector4& v, float z) { return {v.x, v.y, z, v.w}; }
  static constexpr Vector4 W(const Vector4& v, float w) { return {v.x, v.y, v.z, w}; }
  static constexpr Vector4 Xy(const Vector4& v, float x, float y) { return {x, y, v.z, v.w}; }
  static constexpr Vector4 Xz(const Vector4& v, float x, float z) { return {x, v.y, z, v.w}; }
  static constexpr Vector4 Yz(const Vector4& v, float y, float z) { return {v.x, y, z, v.w}; }
  static constexpr Vector4 Xw(const Vector4& v, float x, float w) { return {x, v.y, v.z, w}; }
  static constexpr Vector4 Yw(const Vector4& v, float y, float w) { return {v.x, y, v.z, w}; }
  static constexpr Vector4 Zw(const Vector4& v, float z, float w) { return {v.x, v.y, z, w}; }
  static constexpr Vector4 Xyz(const Vector4& v, float x, float y, float z) {
    return {x, y, z, v.w};
  }
  static constexpr Vector4 Xyw(const Vector4& v, float x, float y, float w) {
    return {x, y, v.z, w};
  }
  static constexpr Vector4 Xzw(const Vector4& v, float x, float z, float w) {
    return {x, v.y, z, w};
  }
  static constexpr Vector4 Yzw(const Vector4& v, float y, float z, float w) {
    return {v.x, y, z, w};
  }
  static constexpr Vector4 Mul(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  static constexpr Vector4 Div(const Vector4& a, const Vector4& b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w};
  }
};

}  // namespace crowdpull
