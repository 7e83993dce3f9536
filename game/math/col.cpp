/*
 * Funnels the HSV edits through Hsva, which splits the colour into hue, saturation and value,
 * replaces, shifts and limits each, then rebuilds it. A negative replacement means keep, which is
 * why the one-component wrappers pass -1 for the rest.
 */
#include "game/math/col.h"

#include <cmath>

#include "game/math/m.h"

namespace crowdpull {

float Col::H(const Color& c) { return Hsv(c, 0); }
float Col::S(const Color& c) { return Hsv(c, 1); }
float Col::V(const Color& c) { return Hsv(c, 2); }

float Col::Hsv(const Color& c, int hsvIdx) {
  float hsv[3];
  RgbHsv(c, hsv[0], hsv[1], hsv[2]);
  return hsv[M::Clamp(hsvIdx, 0, 2)];
}

void Col::RgbHsv(const Color& c, float& h, float& s, float& v) { Color::RGBToHSV(c, h, s, v); }

Color Col::HsvRgb(float h, float s, float v, bool hdr) { return Color::HSVToRGB(h, s, v, hdr); }

Color Col::H(const Color& c, float h) { return Hsva(c, h, -1.0f, -1.0f); }
Color Col::S(const Color& c, float s) { return Hsva(c, -1.0f, s, -1.0f); }
Color Col::V(const Color& c, float v) { return Hsva(c, -1.0f, -1.0f, v); }

Color Col::Dh(const Color& c, float dh, bool isRep) {
  return Hsva(c, -1.0f, -1.0f, -1.0f, -1.0f, dh, 0.0f, 0.0f, isRep);
}
Color Col::Ds(const Color& c, float ds, bool isRep) {
  return Hsva(c, -1.0f, -1.0f, -1.0f, -1.0f, 0.0f, ds, 0.0f, isRep);
}
Color Col::Dv(const Color& c, float dv, bool isRep) {
  return Hsva(c, -1.0f, -1.0f, -1.0f, -1.0f, 0.0f, 0.0f, dv, isRep);
}

Color Col::Hsva(const Color& c, float h, float s, float v, float a, float dh, float ds, float dv,
                bool isRep) {
  float hsv[3];
  RgbHsv(c, hsv[0], hsv[1], hsv[2]);
  const float set[3] = {h, s, v};
  const float shift[3] = {dh, ds, dv};
  for (int i = 0; i < 3; ++i) {
    float x = (set[i] >= 0.0f ? set[i] : hsv[i]) + shift[i];
    // Only a shifted component wraps, since x - floor(x) would turn an untouched 1 into 0. Hue 0.9
    // shifted by 0.2 becomes 0.1; without isRep it stops at 1.
    if (isRep && !M::Apx(shift[i], 0.0f)) x -= std::floor(x);
    hsv[i] = M::Clamp01(x);
  }
  Color out = HsvRgb(hsv[0], hsv[1], hsv[2], false);
  // HsvRgb returns an opaque colour, so the source alpha has to be put back.
  out.a = a >= 0.0f ? a : c.a;
  return out;
}

void Col::Def(Color& c, const Color& def) {
  // The comparison is exact and includes alpha, so opaque black is kept.
  if (c.r == 0.0f && c.g == 0.0f && c.b == 0.0f && c.a == 0.0f) c = def;
}

void Col::DefBlack(Color& c) { Def(c, black); }

}  // namespace crowdpull
