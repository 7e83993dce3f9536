/*
 * Offers stateless colour edits that return a new colour, plus a compile-time palette. Edits of r,
 * g, b and a are constexpr and only copy components, while HSV edits convert to hue, saturation
 * and value, change those and convert back, so they run in the .cpp. Def and DefBlack are the
 * exceptions that write to their argument. The palette exists twice, as constants for use in code
 * and as the kNamed table for walking or searching by name; the table copies the constants, so
 * they have to be declared before it.
 */
#pragma once
// Col: colour edits by component and in hue-saturation-value space (all three in [0, 1], hue
// 0..1 around the circle), and the table of named colours.

#include <array>

#include "game/common.h"

namespace crowdpull {

// Everything here is static, so the class serves as a namespace and no object of it is needed. One
// letter names both a getter and a setter: H(c) reads the hue, H(c, 0.5f) returns a changed copy.
class Col {
 public:
  // One row of kNamed. It is a plain aggregate, which lets the whole table be built as a constant
  // expression.
  struct Named {
    // Points to a string literal, so it stays valid for the whole run and must not be freed.
    // Compare the text, not the pointer; the spelling is that of the constant, capitals included.
    const char* name;
    // A copy of the constant with the same name, alpha included.
    Color value;
  };

  // Component replacement.
  static constexpr Color A(const Color& c, float a) { return {c.r, c.g, c.b, a}; }
  // Like A, G and B, this stores its argument as it comes: a negative or above-one value is
  // neither skipped nor limited, unlike in Rgba and Hsva.
  static constexpr Color R(const Color& c, float r) { return {r, c.g, c.b, c.a}; }
  static constexpr Color G(const Color& c, float g) { return {c.r, g, c.b, c.a}; }
  static constexpr Color B(const Color& c, float b) { return {c.r, c.g, b, c.a}; }
  // Each component replaced by its argument unless the argument is negative.
  static constexpr Color Rgba(const Color& c, float r, float g, float b, float a = -1.0f) {
    // Zero is a real replacement and only values below zero mean keep: red with (-1, 0.5, -1)
    // becomes (1, 0.5, 0) and keeps its alpha of 1.
    return {r < 0.0f ? c.r : r, g < 0.0f ? c.g : g, b < 0.0f ? c.b : b, a < 0.0f ? c.a : a};
  }

  // HSV read-outs.
  static float H(const Color& c);
  // Saturation is the spread of the components relative to the largest one: (1, 0.5, 0.5) has 0.5,
  // and any grey has 0.
  static float S(const Color& c);
  // Value is the largest of r, g and b, so pure blue and white both read 1. It is not a measure of
  // perceived brightness.
  static float V(const Color& c);
  // 0 hue, 1 saturation, 2 value.
  static float Hsv(const Color& c, int hsvIdx);
  // Writes all three results through the references. Alpha is not reported, so a caller that
  // converts back has to carry it over itself, as Hsva does.
  static void RgbHsv(const Color& c, float& h, float& s, float& v);
  // Opaque colour of an HSV triple; without hdr limited to [0, 1].
  static Color HsvRgb(float h, float s, float v, bool hdr = false);

  // HSV edits.
  static Color H(const Color& c, float h);
  // A negative s leaves the saturation as it was, and one above 1 is limited to 1. Zero gives a
  // grey with the same value.
  static Color S(const Color& c, float s);
  // Setting v to 0 gives black, and the returned colour no longer holds the old hue or saturation,
  // so a later V(c, 1) cannot bring them back.
  static Color V(const Color& c, float v);
  // Hue is a circle, so isRep is the natural choice for turning it: blue has hue 0.667, and a
  // shift of 0.5 gives 1.167, wrapped to 0.167, which is yellow. Without isRep the hue stops at 1,
  // which is red.
  static Color Dh(const Color& c, float dh, bool isRep = false);
  // Saturation has real ends, so wrapping makes a jump: 0.9 shifted by 0.2 ends near 0.1, almost
  // grey, with isRep and at 1 without it.
  static Color Ds(const Color& c, float ds, bool isRep = false);
  // The result is limited to [0, 1] in either mode, so a colour with components above 1 cannot
  // keep that extra brightness through this call.
  static Color Dv(const Color& c, float dv, bool isRep = false);
  // Replaces h, s, v and a where they are not negative, then shifts by dh, ds, dv. Shifted
  // components wrap around with isRep and stop at the ends without it.
  static Color Hsva(const Color& c, float h, float s, float v, float a = -1.0f, float dh = 0.0f,
                    float ds = 0.0f, float dv = 0.0f, bool isRep = false);

  // c becomes def when it is the all-zero colour.
  static void Def(Color& c, const Color& def);
  // Gives a zero-filled colour a visible default: clear turns into black with alpha 1. A colour
  // with zero r, g and b but nonzero alpha is left alone.
  static void DefBlack(Color& c);

  // The named colours: clear, then the 148 CSS colour keywords (bytes / 255, opaque).
  static constexpr Color clear{0.0f, 0.0f, 0.0f, 0.0f};
  // The divisor has to stay a floating-point literal. In integer division 240 / 255 would be 0,
  // and so would every other byte below 255; here it is about 0.941.
  static constexpr Color aliceBlue{240 / 255.0f, 248 / 255.0f, 255 / 255.0f, 1.0f};
  static constexpr Color antiqueWhite{250 / 255.0f, 235 / 255.0f, 215 / 255.0f, 1.0f};
  // Same value as cyan. A search of kNamed by value that goes from the front meets this name
  // first.
  static constexpr Color aqua{0 / 255.0f, 255 / 255.0f, 255 / 255.0f, 1.0f};
  static constexpr Color aquamarine{127 / 255.0f, 255 / 255.0f, 212 / 255.0f, 1.0f};
  static constexpr Color azure{240 / 255.0f, 255 / 255.0f, 255 / 255.0f, 1.0f};
  static constexpr Color beige{245 / 255.0f, 245 / 255.0f, 220 / 255.0f, 1.0f};
  static constexpr Color bisque{255 / 255.0f, 228 / 255.0f, 196 / 255.0f, 1.0f};
  // Differs from clear only in alpha, 1 against 0, and that difference is what Def tests for.
  static constexpr Color black{0 / 255.0f, 0 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Color blanchedAlmond{255 / 255.0f, 235 / 255.0f, 205 / 255.0f, 1.0f};
  // The brightest of four pure blues: mediumBlue has 205, darkBlue 139 and navy 128 in the same
  // component.
  static constexpr Color blue{0 / 255.0f, 0 / 255.0f, 255 / 255.0f, 1.0f};
  static constexpr Color blueViolet{138 / 255.0f, 43 / 255.0f, 226 / 255.0f, 1.0f};
  static constexpr Color brown{165 / 255.0f, 42 / 255.0f, 42 / 255.0f, 1.0f};
  static constexpr Color burlyWood{222 / 255.0f, 184 / 255.0f, 135 / 255.0f, 1.0f};
  static constexpr Color cadetBlue{95 / 255.0f, 158 / 255.0f, 160 / 255.0f, 1.0f};
  // Nearly the same as lawnGreen, which is lower by 3 in red and in green, so the two are hard to
  // tell apart on screen.
  static constexpr Color chartreuse{127 / 255.0f, 255 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Color chocolate{210 / 255.0f, 105 / 255.0f, 30 / 255.0f, 1.0f};
  static constexpr Color coral{255 / 255.0f, 127 / 255.0f, 80 / 255.0f, 1.0f};
  static constexpr Color cornflowerBlue{100 / 255.0f, 149 / 255.0f, 237 / 255.0f, 1.0f};
  static constexpr Color cornsilk{255 / 255.0f, 248 / 255.0f, 220 / 255.0f, 1.0f};
  // Its hue is just below the seam of the circle: (20 - 60) / 200 / 6 is about -0.033, stored as
  // 0.967. A Dh of 0.05 therefore gives 0.017 with isRep and stops at 1 without it.
  static constexpr Color crimson{220 / 255.0f, 20 / 255.0f, 60 / 255.0f, 1.0f};
  // Full green and blue, with aqua as its twin; a change to one has to be made to both.
  static constexpr Color cyan{0 / 255.0f, 255 / 255.0f, 255 / 255.0f, 1.0f};
  // Slightly brighter than navy, 139 against 128, despite the name.
  static constexpr Color darkBlue{0 / 255.0f, 0 / 255.0f, 139 / 255.0f, 1.0f};
  static constexpr Color darkCyan{0 / 255.0f, 139 / 255.0f, 139 / 255.0f, 1.0f};
  static constexpr Color darkGoldenRod{184 / 255.0f, 134 / 255.0f, 11 / 255.0f, 1.0f};
  // Lighter than gray, 169 against 128. From dark to light the neutral greys run dimGray, gray,
  // darkGray, silver, lightGray, gainsboro, whiteSmoke.
  static constexpr Color darkGray{169 / 255.0f, 169 / 255.0f, 169 / 255.0f, 1.0f};
  // Seven greys are present in both spellings with equal values, so code can use either. Each
  // spelling also has its own row in kNamed, so a list made from the table shows such colours
  // twice.
  static constexpr Color darkGrey{169 / 255.0f, 169 / 255.0f, 169 / 255.0f, 1.0f};
  // Darker than green, 100 against 128, so this pair does follow its names, unlike darkGray and
  // gray.
  static constexpr Color darkGreen{0 / 255.0f, 100 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Color darkKhaki{189 / 255.0f, 183 / 255.0f, 107 / 255.0f, 1.0f};
  static constexpr Color darkMagenta{139 / 255.0f, 0 / 255.0f, 139 / 255.0f, 1.0f};
  static constexpr Color darkOliveGreen{85 / 255.0f, 107 / 255.0f, 47 / 255.0f, 1.0f};
  static constexpr Color darkOrange{255 / 255.0f, 140 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Color darkOrchid{153 / 255.0f, 50 / 255.0f, 204 / 255.0f, 1.0f};
  // Brighter than maroon, which has 128 in red; both have hue 0 and full saturation, so only their
  // value differs.
  static constexpr Color darkRed{139 / 255.0f, 0 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Color darkSalmon{233 / 255.0f, 150 / 255.0f, 122 / 255.0f, 1.0f};
  // Not a darkened seaGreen: all three components are higher than there, and the equal red and
  // blue make it much less saturated.
  static constexpr Color darkSeaGreen{143 / 255.0f, 188 / 255.0f, 143 / 255.0f, 1.0f};
  static constexpr Color darkSlateBlue{72 / 255.0f, 61 / 255.0f, 139 / 255.0f, 1.0f};
  static constexpr Color darkSlateGray{47 / 255.0f, 79 / 255.0f, 79 / 255.0f, 1.0f};
  static constexpr Color darkSlateGrey{47 / 255.0f, 79 / 255.0f, 79 / 255.0f, 1.0f};
  static constexpr Color darkTurquoise{0 / 255.0f, 206 / 255.0f, 209 / 255.0f, 1.0f};
  static constexpr Color darkViolet{148 / 255.0f, 0 / 255.0f, 211 / 255.0f, 1.0f};
  static constexpr Color deepPink{255 / 255.0f, 20 / 255.0f, 147 / 255.0f, 1.0f};
  static constexpr Color deepSkyBlue{0 / 255.0f, 191 / 255.0f, 255 / 255.0f, 1.0f};
  static constexpr Color dimGray{105 / 255.0f, 105 / 255.0f, 105 / 255.0f, 1.0f};
  static constexpr Color dimGrey{105 / 255.0f, 105 / 255.0f, 105 / 255.0f, 1.0f};
  static constexpr Color dodgerBlue{30 / 255.0f, 144 / 255.0f, 255 / 255.0f, 1.0f};
  static constexpr Color fireBrick{178 / 255.0f, 34 / 255.0f, 34 / 255.0f, 1.0f};
  static constexpr Color floralWhite{255 / 255.0f, 250 / 255.0f, 240 / 255.0f, 1.0f};
  static constexpr Color forestGreen{34 / 255.0f, 139 / 255.0f, 34 / 255.0f, 1.0f};
  // Same value as magenta, the second pair of different names for one colour next to aqua and
  // cyan.
  static constexpr Color fuchsia{255 / 255.0f, 0 / 255.0f, 255 / 255.0f, 1.0f};
  static constexpr Color gainsboro{220 / 255.0f, 220 / 255.0f, 220 / 255.0f, 1.0f};
  static constexpr Color ghostWhite{248 / 255.0f, 248 / 255.0f, 255 / 255.0f, 1.0f};
  // Fully saturated with value 1, and its hue is 215 / 255 / 6, about 0.141, a little short of
  // yellow at 0.167.
  static constexpr Color gold{255 / 255.0f, 215 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Color goldenRod{218 / 255.0f, 165 / 255.0f, 32 / 255.0f, 1.0f};
  // 128 / 255 is about 0.502, so this does not compare equal to a grey built from 0.5f. With
  // saturation 0, a change of hue alone has no visible effect on it.
  static constexpr Color gray{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1.0f};
  static constexpr Color grey{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1.0f};
  // Half-strength green, following the CSS keyword. Code that wants the pure (0, 1, 0) needs lime.
  static constexpr Color green{0 / 255.0f, 128 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Color greenYellow{173 / 255.0f, 255 / 255.0f, 47 / 255.0f, 1.0f};
  static constexpr Color honeyDew{240 / 255.0f, 255 / 255.0f, 240 / 255.0f, 1.0f};
  static constexpr Color hotPink{255 / 255.0f, 105 / 255.0f, 180 / 255.0f, 1.0f};
  static constexpr Color indianRed{205 / 255.0f, 92 / 255.0f, 92 / 255.0f, 1.0f};
  static constexpr Color indigo{75 / 255.0f, 0 / 255.0f, 130 / 255.0f, 1.0f};
  static constexpr Color ivory{255 / 255.0f, 255 / 255.0f, 240 / 255.0f, 1.0f};
  static constexpr Color khaki{240 / 255.0f, 230 / 255.0f, 140 / 255.0f, 1.0f};
  static constexpr Color lavender{230 / 255.0f, 230 / 255.0f, 250 / 255.0f, 1.0f};
  static constexpr Color lavenderBlush{255 / 255.0f, 240 / 255.0f, 245 / 255.0f, 1.0f};
  static constexpr Color lawnGreen{124 / 255.0f, 252 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Color lemonChiffon{255 / 255.0f, 250 / 255.0f, 205 / 255.0f, 1.0f};
  static constexpr Color lightBlue{173 / 255.0f, 216 / 255.0f, 230 / 255.0f, 1.0f};
  static constexpr Color lightCoral{240 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1.0f};
  static constexpr Color lightCyan{224 / 255.0f, 255 / 255.0f, 255 / 255.0f, 1.0f};
  static constexpr Color lightGoldenRodYellow{250 / 255.0f, 250 / 255.0f, 210 / 255.0f, 1.0f};
  static constexpr Color lightGray{211 / 255.0f, 211 / 255.0f, 211 / 255.0f, 1.0f};
  static constexpr Color lightGrey{211 / 255.0f, 211 / 255.0f, 211 / 255.0f, 1.0f};
  // Its value is 238 / 255 and its saturation (238 - 144) / 238, about 0.39, so it is pale rather
  // than bright like lime.
  static constexpr Color lightGreen{144 / 255.0f, 238 / 255.0f, 144 / 255.0f, 1.0f};
  static constexpr Color lightPink{255 / 255.0f, 182 / 255.0f, 193 / 255.0f, 1.0f};
  static constexpr Color lightSalmon{255 / 255.0f, 160 / 255.0f, 122 / 255.0f, 1.0f};
  static constexpr Color lightSeaGreen{32 / 255.0f, 178 / 255.0f, 170 / 255.0f, 1.0f};
  static constexpr Color lightSkyBlue{135 / 255.0f, 206 / 255.0f, 250 / 255.0f, 1.0f};
  static constexpr Color lightSlateGray{119 / 255.0f, 136 / 255.0f, 153 / 255.0f, 1.0f};
  static constexpr Color lightSlateGrey{119 / 255.0f, 136 / 255.0f, 153 / 255.0f, 1.0f};
  static constexpr Color lightSteelBlue{176 / 255.0f, 196 / 255.0f, 222 / 255.0f, 1.0f};
  static constexpr Color lightYellow{255 / 255.0f, 255 / 255.0f, 224 / 255.0f, 1.0f};
  // The full green primary: the same result as G(black, 1.0f), with hue 1/3.
  static constexpr Color lime{0 / 255.0f, 255 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Color limeGreen{50 / 255.0f, 205 / 255.0f, 50 / 255.0f, 1.0f};
  static constexpr Color linen{250 / 255.0f, 240 / 255.0f, 230 / 255.0f, 1.0f};
  static constexpr Color magenta{255 / 255.0f, 0 / 255.0f, 255 / 255.0f, 1.0f};
  // Half-strength red, the counterpart of green, navy, olive, purple and teal, which all use 128
  // for their nonzero components.
  static constexpr Color maroon{128 / 255.0f, 0 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Color mediumAquaMarine{102 / 255.0f, 205 / 255.0f, 170 / 255.0f, 1.0f};
  static constexpr Color mediumBlue{0 / 255.0f, 0 / 255.0f, 205 / 255.0f, 1.0f};
  static constexpr Color mediumOrchid{186 / 255.0f, 85 / 255.0f, 211 / 255.0f, 1.0f};
  static constexpr Color mediumPurple{147 / 255.0f, 112 / 255.0f, 219 / 255.0f, 1.0f};
  static constexpr Color mediumSeaGreen{60 / 255.0f, 179 / 255.0f, 113 / 255.0f, 1.0f};
  static constexpr Color mediumSlateBlue{123 / 255.0f, 104 / 255.0f, 238 / 255.0f, 1.0f};
  static constexpr Color mediumSpringGreen{0 / 255.0f, 250 / 255.0f, 154 / 255.0f, 1.0f};
  static constexpr Color mediumTurquoise{72 / 255.0f, 209 / 255.0f, 204 / 255.0f, 1.0f};
  static constexpr Color mediumVioletRed{199 / 255.0f, 21 / 255.0f, 133 / 255.0f, 1.0f};
  static constexpr Color midnightBlue{25 / 255.0f, 25 / 255.0f, 112 / 255.0f, 1.0f};
  static constexpr Color mintCream{245 / 255.0f, 255 / 255.0f, 250 / 255.0f, 1.0f};
  static constexpr Color mistyRose{255 / 255.0f, 228 / 255.0f, 225 / 255.0f, 1.0f};
  static constexpr Color moccasin{255 / 255.0f, 228 / 255.0f, 181 / 255.0f, 1.0f};
  static constexpr Color navajoWhite{255 / 255.0f, 222 / 255.0f, 173 / 255.0f, 1.0f};
  static constexpr Color navy{0 / 255.0f, 0 / 255.0f, 128 / 255.0f, 1.0f};
  static constexpr Color oldLace{253 / 255.0f, 245 / 255.0f, 230 / 255.0f, 1.0f};
  // Yellow at about half value: both have hue 1/6 and saturation 1, so V(yellow, 128 / 255.0f)
  // lands here up to rounding.
  static constexpr Color olive{128 / 255.0f, 128 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Color oliveDrab{107 / 255.0f, 142 / 255.0f, 35 / 255.0f, 1.0f};
  static constexpr Color orange{255 / 255.0f, 165 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Color orangeRed{255 / 255.0f, 69 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Color orchid{218 / 255.0f, 112 / 255.0f, 214 / 255.0f, 1.0f};
  static constexpr Color paleGoldenRod{238 / 255.0f, 232 / 255.0f, 170 / 255.0f, 1.0f};
  static constexpr Color paleGreen{152 / 255.0f, 251 / 255.0f, 152 / 255.0f, 1.0f};
  static constexpr Color paleTurquoise{175 / 255.0f, 238 / 255.0f, 238 / 255.0f, 1.0f};
  static constexpr Color paleVioletRed{219 / 255.0f, 112 / 255.0f, 147 / 255.0f, 1.0f};
  static constexpr Color papayaWhip{255 / 255.0f, 239 / 255.0f, 213 / 255.0f, 1.0f};
  static constexpr Color peachPuff{255 / 255.0f, 218 / 255.0f, 185 / 255.0f, 1.0f};
  static constexpr Color peru{205 / 255.0f, 133 / 255.0f, 63 / 255.0f, 1.0f};
  // Low saturation is what makes it pink: (255 - 192) / 255 is about 0.247, with a hue near 0.971,
  // just below the red seam.
  static constexpr Color pink{255 / 255.0f, 192 / 255.0f, 203 / 255.0f, 1.0f};
  static constexpr Color plum{221 / 255.0f, 160 / 255.0f, 221 / 255.0f, 1.0f};
  static constexpr Color powderBlue{176 / 255.0f, 224 / 255.0f, 230 / 255.0f, 1.0f};
  // Shares hue 5/6 with magenta at about half its value, and is slightly darker than darkMagenta,
  // which has 139.
  static constexpr Color purple{128 / 255.0f, 0 / 255.0f, 128 / 255.0f, 1.0f};
  // The bytes are exact fifths, 0.4, 0.2 and 0.6, which makes it handy for checking conversions by
  // hand: value 0.6, saturation 0.4 / 0.6 = 0.667, hue (4 + 0.5) / 6 = 0.75.
  static constexpr Color rebeccaPurple{102 / 255.0f, 51 / 255.0f, 153 / 255.0f, 1.0f};
  // Hue 0, right at the seam of the circle. Dh(red, -0.1f) stops at 0 and stays red, while with
  // isRep the hue wraps to 0.9.
  static constexpr Color red{255 / 255.0f, 0 / 255.0f, 0 / 255.0f, 1.0f};
  static constexpr Color rosyBrown{188 / 255.0f, 143 / 255.0f, 143 / 255.0f, 1.0f};
  static constexpr Color royalBlue{65 / 255.0f, 105 / 255.0f, 225 / 255.0f, 1.0f};
  static constexpr Color saddleBrown{139 / 255.0f, 69 / 255.0f, 19 / 255.0f, 1.0f};
  static constexpr Color salmon{250 / 255.0f, 128 / 255.0f, 114 / 255.0f, 1.0f};
  static constexpr Color sandyBrown{244 / 255.0f, 164 / 255.0f, 96 / 255.0f, 1.0f};
  static constexpr Color seaGreen{46 / 255.0f, 139 / 255.0f, 87 / 255.0f, 1.0f};
  static constexpr Color seaShell{255 / 255.0f, 245 / 255.0f, 238 / 255.0f, 1.0f};
  static constexpr Color sienna{160 / 255.0f, 82 / 255.0f, 45 / 255.0f, 1.0f};
  static constexpr Color silver{192 / 255.0f, 192 / 255.0f, 192 / 255.0f, 1.0f};
  static constexpr Color skyBlue{135 / 255.0f, 206 / 255.0f, 235 / 255.0f, 1.0f};
  static constexpr Color slateBlue{106 / 255.0f, 90 / 255.0f, 205 / 255.0f, 1.0f};
  static constexpr Color slateGray{112 / 255.0f, 128 / 255.0f, 144 / 255.0f, 1.0f};
  static constexpr Color slateGrey{112 / 255.0f, 128 / 255.0f, 144 / 255.0f, 1.0f};
  static constexpr Color snow{255 / 255.0f, 250 / 255.0f, 250 / 255.0f, 1.0f};
  static constexpr Color springGreen{0 / 255.0f, 255 / 255.0f, 127 / 255.0f, 1.0f};
  static constexpr Color steelBlue{70 / 255.0f, 130 / 255.0f, 180 / 255.0f, 1.0f};
  // Inside Col the bare name tan means this colour and hides the maths function, so code in the
  // class has to write std::tan for the tangent.
  static constexpr Color tan{210 / 255.0f, 180 / 255.0f, 140 / 255.0f, 1.0f};
  static constexpr Color teal{0 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1.0f};
  static constexpr Color thistle{216 / 255.0f, 191 / 255.0f, 216 / 255.0f, 1.0f};
  static constexpr Color tomato{255 / 255.0f, 99 / 255.0f, 71 / 255.0f, 1.0f};
  static constexpr Color turquoise{64 / 255.0f, 224 / 255.0f, 208 / 255.0f, 1.0f};
  // A paler magenta with the same hue of 5/6, since red and blue are equal here too; its
  // saturation is 108 / 238, about 0.45.
  static constexpr Color violet{238 / 255.0f, 130 / 255.0f, 238 / 255.0f, 1.0f};
  static constexpr Color wheat{245 / 255.0f, 222 / 255.0f, 179 / 255.0f, 1.0f};
  // Value is already 1 and saturation 0. Dv(white, 0.1f) changes nothing, but with isRep the value
  // wraps to 0.1 and the result is a dark grey.
  static constexpr Color white{255 / 255.0f, 255 / 255.0f, 255 / 255.0f, 1.0f};
  static constexpr Color whiteSmoke{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1.0f};
  // Red and green in equal parts put the hue at 1/6, halfway between red at 0 and lime at 1/3.
  static constexpr Color yellow{255 / 255.0f, 255 / 255.0f, 0 / 255.0f, 1.0f};
  // A colour added to the palette needs a constant above the table, a row at the matching place in
  // kNamed and a higher array size. Too small a size does not compile, but one that is too large
  // does and leaves rows at the end with a null name.
  static constexpr Color yellowGreen{154 / 255.0f, 205 / 255.0f, 50 / 255.0f, 1.0f};

  // Every named colour with its name, in declaration order.
  static constexpr std::array<Named, 149> kNamed{{
      {"clear", clear},
      {"aliceBlue", aliceBlue},
      {"antiqueWhite", antiqueWhite},
      {"aqua", aqua},
      {"aquamarine", aquamarine},
      {"azure", azure},
      {"beige", beige},
      {"bisque", bisque},
      {"black", black},
      {"blanchedAlmond", blanchedAlmond},
      {"blue", blue},
      {"blueViolet", blueViolet},
      {"brown", brown},
      {"burlyWood", burlyWood},
      {"cadetBlue", cadetBlue},
      {"chartreuse", chartreuse},
      {"chocolate", chocolate},
      {"coral", coral},
      {"cornflowerBlue", cornflowerBlue},
      {"cornsilk", cornsilk},
      {"crimson", crimson},
      {"cyan", cyan},
      {"darkBlue", darkBlue},
      {"darkCyan", darkCyan},
      {"darkGoldenRod", darkGoldenRod},
      {"darkGray", darkGray},
      {"darkGrey", darkGrey},
      {"darkGreen", darkGreen},
      {"darkKhaki", darkKhaki},
      {"darkMagenta", darkMagenta},
      {"darkOliveGreen", darkOliveGreen},
      {"darkOrange", darkOrange},
      {"darkOrchid", darkOrchid},
      {"darkRed", darkRed},
      {"darkSalmon", darkSalmon},
      {"darkSeaGreen", darkSeaGreen},
      {"darkSlateBlue", darkSlateBlue},
      {"darkSlateGray", darkSlateGray},
      {"darkSlateGrey", darkSlateGrey},
      {"darkTurquoise", darkTurquoise},
      {"darkViolet", darkViolet},
      {"deepPink", deepPink},
      {"deepSkyBlue", deepSkyBlue},
      {"dimGray", dimGray},
      {"dimGrey", dimGrey},
      {"dodgerBlue", dodgerBlue},
      {"fireBrick", fireBrick},
      {"floralWhite", floralWhite},
      {"forestGreen", forestGreen},
      {"fuchsia", fuchsia},
      {"gainsboro", gainsboro},
      {"ghostWhite", ghostWhite},
      {"gold", gold},
      {"goldenRod", goldenRod},
      {"gray", gray},
      {"grey", grey},
      {"green", green},
      {"greenYellow", greenYellow},
      {"honeyDew", honeyDew},
      {"hotPink", hotPink},
      {"indianRed", indianRed},
      {"indigo", indigo},
      {"ivory", ivory},
      {"khaki", khaki},
      {"lavender", lavender},
      {"lavenderBlush", lavenderBlush},
      {"lawnGreen", lawnGreen},
      {"lemonChiffon", lemonChiffon},
      {"lightBlue", lightBlue},
      {"lightCoral", lightCoral},
      {"lightCyan", lightCyan},
      {"lightGoldenRodYellow", lightGoldenRodYellow},
      {"lightGray", lightGray},
      {"lightGrey", lightGrey},
      {"lightGreen", lightGreen},
      {"lightPink", lightPink},
      {"lightSalmon", lightSalmon},
      {"lightSeaGreen", lightSeaGreen},
      {"lightSkyBlue", lightSkyBlue},
      {"lightSlateGray", lightSlateGray},
      {"lightSlateGrey", lightSlateGrey},
      {"lightSteelBlue", lightSteelBlue},
      {"lightYellow", lightYellow},
      {"lime", lime},
      {"limeGreen", limeGreen},
      {"linen", linen},
      {"magenta", magenta},
      {"maroon", maroon},
      {"mediumAquaMarine", mediumAquaMarine},
      {"mediumBlue", mediumBlue},
      {"mediumOrchid", mediumOrchid},
      {"mediumPurple", mediumPurple},
      {"mediumSeaGreen", mediumSeaGreen},
      {"mediumSlateBlue", mediumSlateBlue},
      {"mediumSpringGreen", mediumSpringGreen},
      {"mediumTurquoise", mediumTurquoise},
      {"mediumVioletRed", mediumVioletRed},
      {"midnightBlue", midnightBlue},
      {"mintCream", mintCream},
      {"mistyRose", mistyRose},
      {"moccasin", moccasin},
      {"navajoWhite", navajoWhite},
      {"navy", navy},
      {"oldLace", oldLace},
      {"olive", olive},
      {"oliveDrab", oliveDrab},
      {"orange", orange},
      {"orangeRed", orangeRed},
      {"orchid", orchid},
      {"paleGoldenRod", paleGoldenRod},
      {"paleGreen", paleGreen},
      {"paleTurquoise", paleTurquoise},
      {"paleVioletRed", paleVioletRed},
      {"papayaWhip", papayaWhip},
      {"peachPuff", peachPuff},
      {"peru", peru},
      {"pink", pink},
      {"plum", plum},
      {"powderBlue", powderBlue},
      {"purple", purple},
      {"rebeccaPurple", rebeccaPurple},
      {"red", red},
      {"rosyBrown", rosyBrown},
      {"royalBlue", royalBlue},
      {"saddleBrown", saddleBrown},
      {"salmon", salmon},
      {"sandyBrown", sandyBrown},
      {"seaGreen", seaGreen},
      {"seaShell", seaShell},
      {"sienna", sienna},
      {"silver", silver},
      {"skyBlue", skyBlue},
      {"slateBlue", slateBlue},
      {"slateGray", slateGray},
      {"slateGrey", slateGrey},
      {"snow", snow},
      {"springGreen", springGreen},
      {"steelBlue", steelBlue},
      {"tan", tan},
      {"teal", teal},
      {"thistle", thistle},
      {"tomato", tomato},
      {"turquoise", turquoise},
      {"violet", violet},
      {"wheat", wheat},
      {"white", white},
      {"whiteSmoke", whiteSmoke},
      {"yellow", yellow},
      {"yellowGreen", yellowGreen},
  }};
};

}  // namespace crowdpull
