// Text forms and conversions of ExtensionTypeCast.

#include <gtest/gtest.h>

#include "game/frame/extension_type_cast.h"

namespace crowdpull {
namespace {

using TC = ExtensionTypeCast;

// Tables of texts and expected values pin down how vectors, colours and numbers are read from text
// and written to it. Reading vectors and numbers is lenient: a missing or unreadable part becomes
// 0 and the other parts are kept, while a malformed hex colour gives all zeros. Vector text is
// written so that it reads back to the same value, whereas colour text is rounded.
TEST(TypeCastTest, VectorParses) {
  struct Case {
    const char* text;
    Vector4 v4;
    Vector3 v3;
    // Whole-number parts are read as integers, not as floats cut short: "1.5" and "1e2" both give
    // 0 here, although the float vectors read 1.5 and 100.
    Vector2Int v2i;
  } cases[] = {
      {"(1.5, -2, 0)", {1.5f, -2, 0, 0}, {1.5f, -2, 0}, {0, -2}},  // 1.5 is no integer
      {"3,4", {3, 4, 0, 0}, {3, 4, 0}, {3, 4}},
      {"(7)", {7, 0, 0, 0}, {7, 0, 0}, {7, 0}},
      {" ( 1 , 2 , 3 , 4 , 5 ) ", {0, 2, 3, 4}, {0, 2, 3}, {0, 2}},  // brackets only at the ends
      {"(1,2,3,4,5)", {1, 2, 3, 4}, {1, 2, 3}, {1, 2}},
      {"(,5)", {0, 5, 0, 0}, {0, 5, 0}, {0, 5}},  // an empty part is a component
      {"+2, 1e2", {2, 100, 0, 0}, {2, 100, 0}, {2, 0}},
      {"", {}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TC::V4(c.text), c.v4);
    EXPECT_EQ(TC::V3(c.text), c.v3);
    EXPECT_EQ(TC::V2I(c.text), c.v2i);
  }
  Vector3 v;
  // The strict form reports whether the text held a full vector, which the lenient form cannot
  // tell apart from one with zeros.
  EXPECT_TRUE(TC::TryV3("(1.5, -2, 0)", v));
  EXPECT_FALSE(TC::TryV3("3,4", v)) << "a missing component is not a valid stored text";
}

TEST(TypeCastTest, ColourParses) {
  struct Case {
    const char* text;
    Color expected;
  } cases[] = {
      {"RGBA(1.000, 0.500, 0.000, 1.000)", {1, 0.5f, 0, 1}},
      {"0.1, 0.2, 0.3", {0.1f, 0.2f, 0.3f, 0}},  // missing alpha is 0
      {"RGBA(x)", {0, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(TC::Col(c.text), c.expected) << c.text;
}

TEST(TypeCastTest, HexColours) {
  struct Case {
    const char* text;
    Color expected;
  } cases[] = {
      {"ff0000", {1, 0, 0, 1}}, {"#FF0000", {1, 0, 0, 1}}, {"#00ff0080", {0, 1, 0, 128 / 255.0f}},
      {"zz0000", {0, 0, 0, 0}}, {"ff0000x", {0, 0, 0, 0}},  // contains the pattern but is no colour
      {"#abc", {0, 0, 0, 0}},  // the short form does not match the pattern
      {"", {0, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(TC::HexCol(c.text), c.expected) << c.text;

  EXPECT_EQ(TC::HexStr(Color::red(), false, true), "#FF0000");
  // 0.5 * 255 is 127.5, which rounds to 128, or 80 in hex. By default both the hash sign and the
  // alpha are written.
  EXPECT_EQ(TC::HexStr(Color(0, 1, 0, 0.5f)), "#00FF0080");
  // 2 is clamped to FF and -1 to 00 before the digits are written. The second argument keeps the
  // alpha, the third leaves out the hash sign.
  EXPECT_EQ(TC::HexStr(Color(2, -1, 0.5f, 1), true, false), "FF0080FF");  // clamped, rounded
  // The round trip is exact only in steps of 1/255: 0.2 becomes 51/255.
  EXPECT_EQ(TC::HexCol(TC::HexStr(Color(0.2f, 0.4f, 0.6f, 1))),
            Color(51 / 255.0f, 102 / 255.0f, 153 / 255.0f, 1));
}

TEST(TypeCastTest, TextForms) {
  EXPECT_EQ(TC::Str(Vector3(1.5f, -2, 0)), "(1.5, -2, 0)");
  // Numbers are written in a short form that still identifies the float: 0.1, not its longer
  // decimal expansion.
  EXPECT_EQ(TC::Str(Vector2(0.1f, 1e20f)), "(0.1, 1e+20)");
  EXPECT_EQ(TC::Str(Vector2Int(3, -4)), "(3, -4)");
  EXPECT_EQ(TC::Str(Vector4(1, 2, 3, 4)), "(1, 2, 3, 4)");
  EXPECT_EQ(TC::Str(Color(1, 0.25f, 0.0005f, 1)), "RGBA(1.000, 0.250, 0.001, 1.000)");
  // A channel that rounds to nothing prints as 0, whatever its sign; a real negative keeps it.
  EXPECT_EQ(TC::Str(Color(-0.0f, -0.0004f, -0.02f, 1)), "RGBA(0.000, 0.000, -0.020, 1.000)");
  EXPECT_EQ(TC::Str(std::vector<float>{1, 2.5f}), "1, 2.5");
  EXPECT_EQ(TC::Str(std::vector<std::string>{"a", "b"}, "|"), "a|b");
  // Every text form reads back to the same value.
  for (Vector3 v : {Vector3(0.1f, -7.25f, 3e-7f), Vector3(123456.7f, 0, -0.001f)})
    EXPECT_EQ(TC::V3(TC::Str(v)), v);
}

TEST(TypeCastTest, NumberConversions) {
  struct Case {
    const char* text;
    // The whole trimmed text must be an integer that fits an int. "2.75" and "1e3" give 0, and so
    // does 99999999999, which is too large.
    int i;
    float f;
  } cases[] = {{"12", 12, 12}, {" -3 ", -3, -3}, {"2.75", 0, 2.75f},       {"abc", 0, 0},
               {"", 0, 0},     {"1e3", 0, 1000}, {"99999999999", 0, 1e11f}};
  for (const auto& c : cases) {
    EXPECT_EQ(TC::I(c.text), c.i) << c.text;
    EXPECT_FLOAT_EQ(TC::F(c.text), c.f) << c.text;
  }
  EXPECT_EQ(TC::Sign(true), 1);
  EXPECT_EQ(TC::Sign(false), -1);
  EXPECT_EQ(TC::Sign(-5), -1);
  // Zero counts as positive, so the sign is never 0 and can be used as a factor.
  EXPECT_EQ(TC::Sign(0), 1);
  EXPECT_EQ(TC::Sign(0.0f), 1);
  EXPECT_EQ(TC::Sign(-0.5f), -1);
  // A float is cut toward zero, unlike the text "2.75", which gives 0.
  EXPECT_EQ(TC::I(-2.9f), -2);
  EXPECT_EQ(TC::I(true), 1);
  EXPECT_EQ(TC::F(false), 0.0f);
}

TEST(TypeCastTest, VectorConversions) {
  EXPECT_EQ(TC::V2I(Vector2(1.9f, -1.9f)), Vector2(1, -1));  // stays a float vector
  EXPECT_EQ(TC::V3I(Vector3(1.9f, -1.9f, 2.5f)), Vector3Int(1, -1, 2));
  // -0.2 becomes 0 because the fraction is cut; rounding down would give -1.
  EXPECT_EQ(TC::V2I(Vector4(3.7f, -0.2f, 9, 9)), Vector2Int(3, 0));
  EXPECT_EQ(TC::V4(Vector2Int(1, 2)), Vector4(1, 2, 0, 0));
  EXPECT_EQ(TC::Col(Vector4(0.1f, 0.2f, 0.3f, 0.4f)), Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(TC::V4(Color(0.1f, 0.2f, 0.3f, 0.4f)), Vector4(0.1f, 0.2f, 0.3f, 0.4f));
}

}  // namespace
}  // namespace crowdpull
