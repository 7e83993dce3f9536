/*
 * Checks colour arithmetic, interpolation and the HSV, byte and gamma conversions against values
 * worked out by hand. The tests share no state and can run in any order. Many float results are
 * compared with Color's own ==, which has a tolerance, so the first test also fixes how loose that
 * comparison may be. Conversions are then run there and back, so a mistake in one direction shows
 * up.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/math/color.h"

namespace engine {
namespace {

TEST(Color, ConstructionConstantsAndOperators) {
  EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
  EXPECT_EQ(Color().a, 1.0f);
  EXPECT_EQ(Color::clear().a, 0.0f);
  EXPECT_EQ(Color::grey(), Color(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(Color::gray(), Color::grey());
  // Alpha is added and subtracted like the other channels and is not clamped: 1 + 1 gives 2 here,
  // and 1 - 1 gives 0 below.
  EXPECT_EQ(Color::red() + Color::green(), Color(1, 1, 0, 2));
  EXPECT_EQ(Color::white() - Color::cyan(), Color(1, 0, 0, 0));
  EXPECT_EQ(Color(0.5f, 1, 0.2f, 1) * Color(0.5f, 0.5f, 1, 0.5f), Color(0.25f, 0.5f, 0.2f, 0.5f));
  EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(Color::white() / 4.0f, Color(0.25f, 0.25f, 0.25f, 0.25f));
  EXPECT_EQ(Color::magenta()[2], 1.0f);
  EXPECT_THROW(Color()[4], std::out_of_range);
  // Tolerant comparison as for vectors.
  EXPECT_EQ(Color(0.5f, 0.5f, 0.5f), Color(0.5f, 0.5f, 0.500001f));
  // A difference of 0.000001 in one channel still counts as equal, but 0.0001 does not.
  EXPECT_NE(Color(0.5f, 0.5f, 0.5f), Color(0.5f, 0.5f, 0.5001f));
}

TEST(Color, LerpAndBrightness) {
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white());
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), -3.0f), Color::black());
  EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color(0.5f, 0.5f, 0.5f), 2.0f), Color::white());
  EXPECT_NEAR(Color::white().grayscale(), 1.0f, 1e-6f);
  EXPECT_NEAR(Color::green().grayscale(), 0.587f, 1e-6f);
  // Alpha is left out of the maximum, so 0.9 wins over 5.
  EXPECT_EQ(Color(0.2f, 0.9f, 0.4f, 5.0f).maxColorComponent(), 0.9f);
}

TEST(Color, HsvKnownValuesAndRoundTrip) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  // For (0.2, 0.4, 0.3), v is 0.4, s is (0.4 - 0.2) / 0.4 = 0.5, and h is (2 + (0.3 - 0.2) / 0.2)
  // / 6 = 5/12. Greys and black have no hue, and black no saturation either; these read as 0.
  const Case cases[] = {
      {Color::red(), 0.0f, 1.0f, 1.0f},
      {Color::green(), 1.0f / 3.0f, 1.0f, 1.0f},
      {Color::blue(), 2.0f / 3.0f, 1.0f, 1.0f},
      {Color::cyan(), 0.5f, 1.0f, 1.0f},
      {Color::magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
      {Color(0.5f, 0.25f, 0.25f), 0.0f, 0.5f, 0.5f},
      {Color(0.2f, 0.4f, 0.3f), 5.0f / 12.0f, 0.5f, 0.4f},
      {Color(1.0f, 0.0f, 0.5f), 11.0f / 12.0f, 1.0f, 1.0f},
      {Color::grey(), 0.0f, 0.0f, 0.5f},
      {Color::black(), 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rgb);
    // Starting at -1 makes an output that is never written fail the checks.
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-5f);
    EXPECT_NEAR(s, c.s, 1e-5f);
    EXPECT_NEAR(v, c.v, 1e-5f);
    EXPECT_EQ(Color::HSVToRGB(h, s, v), Color(c.rgb.r, c.rgb.g, c.rgb.b, 1));
  }
  // A sweep of hues survives the round trip.
  for (float h = 0.0f; h < 1.0f; h += 1.0f / 37.0f) {
    // Saturation and value stay well above zero, because without them the hue could not be
    // recovered.
    const Color rgb = Color::HSVToRGB(h, 0.7f, 0.8f);
    float h2, s2, v2;
    Color::RGBToHSV(rgb, h2, s2, v2);
    EXPECT_NEAR(h2, h, 1e-5f);
    EXPECT_NEAR(s2, 0.7f, 1e-5f);
    EXPECT_NEAR(v2, 0.8f, 1e-5f);
  }
  // Hue wraps; values above one survive only in HDR.
  EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red());
  EXPECT_EQ(Color::HSVToRGB(0.0f, 0.5f, 2.0f), Color(2.0f, 1.0f, 1.0f));
  EXPECT_EQ(Color::HSVToRGB(0.0f, 0.5f, 2.0f, false), Color(1.0f, 1.0f, 1.0f));
}

TEST(Color, ByteColourConversions) {
  const Color32 c = Color(1.0f, 0.5f, 0.0f, 1.0f);
  // 0.5 * 255 is 127.5, which rounds up to 128; channels outside 0 to 1 are clamped first, as the
  // next case shows.
  EXPECT_EQ(c, Color32(255, 128, 0, 255));
  EXPECT_EQ(Color32(Color(2.0f, -1.0f, 0.2f, 0.0f)), Color32(255, 0, 51, 0));
  const Color back = Color32(255, 51, 0, 102);
  EXPECT_EQ(back, Color(1.0f, 0.2f, 0.0f, 0.4f));
  EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(200, 100, 50, 255), 0.5f),
            Color32(100, 50, 25, 128));
  // Every byte survives a trip through float.
  for (int i = 0; i < 256; ++i) {
    const auto b = static_cast<std::uint8_t>(i);
    EXPECT_EQ(Color32(Color(Color32(b, b, b, b))), Color32(b, b, b, b));
  }
  std::ostringstream os;
  os << Color32(1, 2, 3, 4);
  EXPECT_EQ(os.str(), "RGBA(1, 2, 3, 4)");
}

TEST(Color, LinearAndGammaKeepAlpha) {
  const Color c{0.5f, 0.2f, 0.9f, 0.3f};
  const Color lin = c.linear();
  EXPECT_NEAR(lin.r, 0.214041f, 1e-5f);
  EXPECT_EQ(lin.a, 0.3f);
  EXPECT_LT(lin.g, c.g);
  EXPECT_EQ(lin.gamma(), c);
}

}  // namespace
}  // namespace engine
