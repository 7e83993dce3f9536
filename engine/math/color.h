#pragma once

#include <cstdint>
#include <ostream>
#include <stdexcept>

#include "engine/math/mathf.h"
#include "engine/math/vector4.h"

namespace engine {

// An RGBA colour with float components, nominally in [0, 1] (HDR values may exceed 1).
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
  constexpr explicit Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  constexpr explicit operator Vector4() const { return {r, g, b, a}; }

  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  // A warm yellow, (255, 235, 4) in bytes.
  static constexpr Color yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
  static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color grey() { return gray(); }
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  constexpr float& operator[](int i) {
    switch (i) {
      case 0:
        return r;
      case 1:
        return g;
      case 2:
        return b;
      case 3:
        return a;
      default:
        throw std::out_of_range("Color index out of range");
    }
  }
  constexpr float operator[](int i) const { return const_cast<Color&>(*this)[i]; }

  // Perceived brightness.
  constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  constexpr float maxColorComponent() const { return mathf::Max(mathf::Max(r, g), b); }
  // The colour's sRGB-encoded values taken as linear (gamma decoded); alpha unchanged.
  Color linear() const;
  // The colour's linear values encoded to sRGB; alpha unchanged.
  Color gamma() const;

  static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
  static constexpr Color Lerp(const Color& x, const Color& y, float t) {
    return LerpUnclamped(x, y, mathf::Clamp01(t));
  }
  // Hue, saturation and value of the colour's rgb, each in [0, 1].
  static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
  // Opaque colour from hue, saturation and value. Without hdr the result is clamped to [0, 1].
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);

  constexpr Color& operator+=(const Color& o) {
    r += o.r;
    g += o.g;
    b += o.b;
    a += o.a;
    return *this;
  }
  constexpr Color& operator-=(const Color& o) {
    r -= o.r;
    g -= o.g;
    b -= o.b;
    a -= o.a;
    return *this;
  }
  constexpr Color& operator*=(float s) {
    r *= s;
    g *= s;
    b *= s;
    a *= s;
    return *this;
  }
};

constexpr Color operator+(const Color& x, const Color& y) {
  return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(const Color& x, const Color& y) {
  return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(const Color& x, const Color& y) {
  return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(const Color& x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
constexpr Color operator*(float s, const Color& x) { return x * s; }
constexpr Color operator/(const Color& x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }

// Equal when within 1e-5 of each other as 4D vectors.
constexpr bool operator==(const Color& x, const Color& y) {
  return Vector4{x.r, x.g, x.b, x.a} == Vector4{y.r, y.g, y.b, y.a};
}
constexpr bool operator!=(const Color& x, const Color& y) { return !(x == y); }

inline std::ostream& operator<<(std::ostream& os, const Color& c) {
  return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

// An RGBA colour with one byte per component.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
      : r(r), g(g), b(b), a(a) {}
  // Each component clamped to [0, 1] and rounded to the nearest byte. The two colour types
  // convert implicitly into each other.
  Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
  constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  static Color32 LerpUnclamped(const Color32& x, const Color32& y, float t) {
    return Color32{Color::LerpUnclamped(Color(x), Color(y), t)};
  }
  static Color32 Lerp(const Color32& x, const Color32& y, float t) {
    return LerpUnclamped(x, y, mathf::Clamp01(t));
  }

 private:
  static std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(mathf::RoundToInt(mathf::Clamp01(v) * 255.0f));
  }
};

constexpr bool operator==(const Color32& x, const Color32& y) {
  return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
constexpr bool operator!=(const Color32& x, const Color32& y) { return !(x == y); }

inline std::ostream& operator<<(std::ostream& os, const Color32& c) {
  return os << "RGBA(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a}
            << ')';
}

}  // namespace engine
