/*
 * Converts colours between sRGB-encoded and linear values, and between RGB and hue, saturation and
 * value. The HSV pair carries no alpha: RGBToHSV ignores it and HSVToRGB returns 1. Components
 * above 1 pass through HSV as a value above 1, unless hdr is false and the final step clamps them.
 */
#include "engine/math/color.h"

#include <cmath>

namespace engine {

Color Color::linear() const {
  return {mathf::GammaToLinearSpace(r), mathf::GammaToLinearSpace(g), mathf::GammaToLinearSpace(b),
          a};
}

Color Color::gamma() const {
  return {mathf::LinearToGammaSpace(r), mathf::LinearToGammaSpace(g), mathf::LinearToGammaSpace(b),
          a};
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
  const float maxC = rgb.maxColorComponent();
  const float minC = mathf::Min(mathf::Min(rgb.r, rgb.g), rgb.b);
  const float delta = maxC - minC;
  v = maxC;
  // Greys have no hue and black has no saturation; leaving here also avoids dividing by zero.
  if (delta <= 0.0f || maxC <= 0.0f) {
    h = 0.0f;
    s = 0.0f;
    return;
  }
  s = delta / maxC;
  // Hue in sixths of a turn, measured from red through yellow, green, cyan, blue, magenta.
  float sixths;
  if (rgb.r >= maxC) {
    sixths = (rgb.g - rgb.b) / delta;
  } else if (rgb.g >= maxC) {
    sixths = 2.0f + (rgb.b - rgb.r) / delta;
  } else {
    sixths = 4.0f + (rgb.r - rgb.g) / delta;
  }
  h = sixths / 6.0f;
  // The red case can go negative: (1, 0, 0.5) gives -0.5 sixths, wrapped to a hue of about 0.917.
  if (h < 0.0f) h += 1.0f;
  if (h >= 1.0f) h -= 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  Color out = white();
  if (s <= 0.0f) {
    out.r = out.g = out.b = v;
  } else {
    const float sixths = (h - std::floor(h)) * 6.0f;
    // For a tiny negative h, sixths can round up to 6; the modulo sends it back to sector 0.
    const int sector = static_cast<int>(std::floor(sixths)) % 6;
    const float f = sixths - std::floor(sixths);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
      case 0:
        out = {v, t, p};
        break;
      case 1:
        out = {q, v, p};
        break;
      case 2:
        out = {p, v, t};
        break;
      case 3:
        out = {p, q, v};
        break;
      case 4:
        out = {t, p, v};
        break;
      default:
        out = {v, p, q};
        break;
    }
  }
  if (!hdr) {
    out.r = mathf::Clamp01(out.r);
    out.g = mathf::Clamp01(out.g);
    out.b = mathf::Clamp01(out.b);
  }
  return out;
}

}  // namespace engine
