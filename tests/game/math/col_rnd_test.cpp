// Colours (named table, HSV edits) and random draws in their stated order.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/math/col.h"
#include "game/math/rnd.h"

namespace crowdpull {
namespace {

TEST(Col, NamedColours) {
  // This must stop the test on failure, because the lines below index the table up to 148.
  ASSERT_EQ(Col::kNamed.size(), 149u);
  EXPECT_STREQ(Col::kNamed[0].name, "clear");
  EXPECT_STREQ(Col::kNamed[1].name, "aliceBlue");
  EXPECT_STREQ(Col::kNamed[148].name, "yellowGreen");
  EXPECT_EQ(Col::clear, Color(0, 0, 0, 0));
  EXPECT_EQ(Col::aliceBlue, Color(0.9411765f, 0.972549f, 1, 1));
  EXPECT_EQ(Col::rebeccaPurple, Color(0.4f, 0.2f, 0.6f, 1));
  EXPECT_EQ(Col::tan, Color(210 / 255.0f, 180 / 255.0f, 140 / 255.0f, 1));
  // Each -gray name is directly followed by its -grey twin of the same value.
  int twins = 0;
  std::set<std::string> names;
  for (size_t i = 0; i < Col::kNamed.size(); ++i) {
    const std::string name = Col::kNamed[i].name;
    EXPECT_TRUE(names.insert(name).second) << "duplicate " << name;
    // Entry 0 is clear, with alpha 0, so only the entries after it have to be opaque.
    if (i > 0) {
      EXPECT_EQ(Col::kNamed[i].value.a, 1.0f) << name;
    }
    // The comparison is case-sensitive: the suffix test needs a capital G, so plain gray has to be
    // matched separately.
    if ((name.size() >= 4 && name.compare(name.size() - 4, 4, "Gray") == 0) || name == "gray") {
      ASSERT_LT(i + 1, Col::kNamed.size());
      const std::string twin = Col::kNamed[i + 1].name;
      // Cutting two letters and adding "ey" turns a name such as lightGray into lightGrey.
      EXPECT_EQ(twin, name.substr(0, name.size() - 2) + "ey");
      EXPECT_EQ(Col::kNamed[i + 1].value, Col::kNamed[i].value) << twin;
      ++twins;
    }
  }
  // The count keeps the loop honest: if no name matched the gray pattern, the twin checks above
  // would be skipped without a failure.
  EXPECT_EQ(twins, 7);
}

TEST(Col, ComponentEdits) {
  const Color c{0.1f, 0.2f, 0.3f, 0.4f};
  // A negative component means keep the old one, and an omitted alpha is kept too. Zero is a real
  // value, as the alpha of the next call shows.
  EXPECT_EQ(Col::Rgba(c, -1, 0.5f, -1), Color(0.1f, 0.5f, 0.3f, 0.4f));
  EXPECT_EQ(Col::Rgba(c, 1, 1, 1, 0), Color(1, 1, 1, 0));
  EXPECT_EQ(Col::A(c, 0), Color(0.1f, 0.2f, 0.3f, 0));
  EXPECT_EQ(Col::B(c, 0.9f), Color(0.1f, 0.2f, 0.9f, 0.4f));

  Color zero{0, 0, 0, 0};
  Col::DefBlack(zero);
  EXPECT_EQ(zero, Color(0, 0, 0, 1));
  Color opaqueBlack{0, 0, 0, 1};
  // One non-zero component is enough for a colour to count as set, so opaque black and transparent
  // white both survive the default.
  Col::Def(opaqueBlack, Col::red);
  EXPECT_EQ(opaqueBlack, Color(0, 0, 0, 1));
  Color clearWhite{1, 1, 1, 0};
  Col::Def(clearWhite, Col::red);
  EXPECT_EQ(clearWhite, Color(1, 1, 1, 0));
}

TEST(Col, HsvReadAndEdit) {
  // Hue is a fraction of the full turn, not degrees: green is 1/3 and blue 2/3.
  EXPECT_NEAR(Col::H(Color(0, 1, 0)), 1.0f / 3, 1e-5);
  EXPECT_NEAR(Col::S(Color(1, 0.5f, 0.5f)), 0.5f, 1e-5);
  EXPECT_NEAR(Col::V(Color(0.2f, 0.7f, 0.1f)), 0.7f, 1e-5);
  EXPECT_NEAR(Col::Hsv(Color(0, 0, 1), 0), 2.0f / 3, 1e-5);

  const Color hue95 = Col::HsvRgb(0.95f, 1, 1);
  struct Shift {
    float dh;
    bool isRep;
    float hue;
  };
  // From hue 0.95, adding 0.1 gives 1.05, which wraps to 0.05 or clamps to 1. A shift of -1 is a
  // whole turn when wrapped and stops at 0 when clamped.
  for (const Shift& s : {Shift{0.1f, true, 0.05f}, Shift{0.1f, false, 1.0f},
                         Shift{-1.0f, true, 0.95f}, Shift{-1.0f, false, 0.0f}}) {
    const Color shifted = Col::Dh(hue95, s.dh, s.isRep);
    // Hue 0 and hue 1 are both pure red; compare on the circle.
    const float h = Col::H(shifted);
    // When hue 1 is read back as 0, the plain difference is 1 but the distance around the circle
    // is 0.
    const float d = std::min(std::fabs(h - s.hue), 1 - std::fabs(h - s.hue));
    EXPECT_LT(d, 1e-4) << "dh " << s.dh << (s.isRep ? " wrapped" : " clamped") << " gave " << h;
  }
  EXPECT_EQ(Col::Dh(hue95, 0.1f, false), Col::red);

  const Color dim{0.2f, 0.1f, 0.1f, 0.5f};
  EXPECT_NEAR(Col::V(Col::V(dim, 2)), 1, 1e-5);
  EXPECT_NEAR(Col::V(Col::Dv(dim, 0.5f)), 0.7f, 1e-5);
  EXPECT_NEAR(Col::V(Col::Dv(dim, 0.9f)), 1, 1e-5);           // stops at full value
  // 0.2 + 0.9 = 1.1, which leaves 0.1 after the wrap.
  EXPECT_NEAR(Col::V(Col::Dv(dim, 0.9f, true)), 0.1f, 1e-5);  // wraps around
  EXPECT_EQ(Col::Dv(dim, 0.5f).a, 0.5f);
  EXPECT_EQ(Col::Hsva(dim, -1, -1, -1, 0.25f).a, 0.25f);
  // Without saturation each channel equals the value, here the largest channel 0.2, and alpha is
  // carried over.
  EXPECT_EQ(Col::S(dim, 0), Color(0.2f, 0.2f, 0.2f, 0.5f));
}

// Reseeds, runs `op`, reseeds, runs `manual`; both must agree and leave the sequence in the same
// place (so the manual version made the same number of draws).
template <class Op, class Manual>
void ExpectSameDraws(uint32_t seed, Op op, Manual manual) {
  Random::InitState(seed);
  const auto got = op();
  // One more draw shows where the sequence stands. Comparing results alone would miss a draw that
  // was made and thrown away.
  const uint32_t afterOp = Random::NextUInt();
  Random::InitState(seed);
  const auto want = manual();
  const uint32_t afterManual = Random::NextUInt();
  EXPECT_EQ(got, want);
  EXPECT_EQ(afterOp, afterManual) << "a different number of draws";
}

TEST(Rnd, DrawOrders) {
  // The draw order is part of the contract: swapping two draws inside Rnd changes what a given
  // seed produces, and these comparisons then fail.
  for (uint32_t seed : {1u, 42u, 2024u}) {
    SCOPED_TRACE(seed);
    ExpectSameDraws(
        seed, [] { return Rnd::Col(); },
        [] {
          // Each declaration finishes before the next begins, which fixes the order r, g, b.
          // Written as constructor arguments, the calls could run in any order.
          const float r = Random::value(), g = Random::value(), b = Random::value();
          return Color(r, g, b, 1);
        });
    ExpectSameDraws(
        seed,
        [] {
          return Rnd::Pos({0, 10, 5}, {1, 20, -5});
        },
        [] {
          const float x = Random::Range(0.0f, 1.0f);
          const float y = Random::Range(10.0f, 20.0f);
          // The z range is passed on reversed, from 5 down to -5. Sorting the ends first would map
          // the same draw to a different value.
          const float z = Random::Range(5.0f, -5.0f);
          return Vector3(x, y, z);
        });
    ExpectSameDraws(
        seed, [] { return Rnd::ColHSV(0.2f, 0.4f, 0.5f, 1, 0.1f, 0.9f, 0.3f, 0.6f); },
        [] {
          const float h = Random::Range(0.2f, 0.4f);
          const float s = Random::Range(0.5f, 1.0f);
          const float v = Random::Range(0.1f, 0.9f);
          Color c = Color::HSVToRGB(h, s, v, false);
          // Alpha is drawn last, after the hue, saturation and value have been used.
          c.a = Random::Range(0.3f, 0.6f);
          return c;
        });
    ExpectSameDraws(
        seed, [] { return Rnd::ColA(); },
        [] {
          const float h = Random::value(), s = Random::value(), v = Random::value();
          Color c = Color::HSVToRGB(h, s, v, false);
          // The range holds just the value 1, but the call stays in the recipe so that both sides
          // use the sequence alike.
          c.a = Random::Range(1.0f, 1.0f);
          return c;
        });
    ExpectSameDraws(
        seed, [] { return Rnd::Idx(4, 2); },
        [] {
          // The excluded index is rejected and drawn again, so the number of draws depends on the
          // seed. Drawing from three values and skipping over 2 would not match.
          int d = Random::Range(0, 4);
          while (d == 2) d = Random::Range(0, 4);
          return d;
        });
    ExpectSameDraws(
        seed, [] { return Rnd::Sign(); }, [] { return Random::value() < 0.5f ? -1 : 1; });
    ExpectSameDraws(
        seed, [] { return Rnd::Ang(); }, [] { return Random::value() * 360; });
    const std::vector<int> lis{10, 20, 30, 40};
    ExpectSameDraws(
        seed, [&] { return Rnd::List(lis, 3); },
        [&] {
          std::vector<int> out;
          while (out.size() < 3) {
            const int v = lis[static_cast<size_t>(Random::Range(0, 4))];
            // A repeated value is dropped but has still cost a draw. The loop ends because lis
            // holds four different values and three are wanted.
            if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
          }
          return out;
        });
  }
}

TEST(Rnd, RangesAndSpecialCounts) {
  Random::InitState(7);
  // One word of the generator state serves as the witness that the next two calls leave the
  // sequence alone.
  const uint32_t before = Random::state().s3;
  EXPECT_EQ(Rnd::Idx(1, 0), 0);
  // With no elements the result is still 0, which is not a valid index, so a caller has to check
  // for an empty list itself.
  EXPECT_EQ(Rnd::Idx(0, 5), 0);
  EXPECT_EQ(Random::state().s3, before) << "n < 2 must not draw";
  bool sawFour = false, sawTwo = false;
  for (int i = 0; i < 400; ++i) {
    EXPECT_EQ(Rnd::Idx(2, 0), 1);
    // A negative exclusion counts from the end: -1 of 3 excludes index 2.
    EXPECT_NE(Rnd::Idx(3, -1), 2);
    EXPECT_EQ(Rnd::Rng(3, 3), 3);
    // RngIn includes its upper end, while Rng below leaves it out, except that Rng(3, 3) gives 3.
    const int in = Rnd::RngIn(2, 4);
    EXPECT_TRUE(in >= 2 && in <= 4);
    // The range check alone would pass if 4 never came up; this flag shows the upper end is
    // reachable.
    sawFour |= in == 4;
    const int ex = Rnd::Rng(2, 4);
    EXPECT_TRUE(ex == 2 || ex == 3);
    sawTwo |= ex == 2;
    const int v1 = Rnd::Val1I();
    EXPECT_TRUE(v1 >= -1 && v1 <= 1);
    const float f = Rnd::Val1();
    EXPECT_TRUE(f >= -1 && f <= 1);
    const Vector2 on = Rnd::OnUnitCircle();
    const float len = on.magnitude();
    // A zero vector is accepted as well as a unit one, so callers cannot rely on being able to
    // divide by the length.
    EXPECT_TRUE(std::fabs(len - 1) < 1e-5f || len == 0) << len;
    const Quaternion q = Rnd::RotUniform();
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1, 1e-5);
  }
  EXPECT_TRUE(sawFour);
  EXPECT_TRUE(sawTwo);
}

TEST(Rnd, ListPicks) {
  Random::InitState(3);
  const std::vector<int> three{1, 2, 3};
  for (int i = 0; i < 20; ++i) {
    std::vector<int> perm = Rnd::List(three, 3);
    // Three picks from three different values must be a permutation, and sorting removes the order
    // before the comparison.
    std::sort(perm.begin(), perm.end());
    EXPECT_EQ(perm, three);
  }
  // Asking for more than the list holds lifts the no-repeat rule: five picks from three values
  // still give five.
  const std::vector<int> five = Rnd::List(three, 5);
  EXPECT_EQ(five.size(), 5u);
  for (int v : five) EXPECT_TRUE(v >= 1 && v <= 3);
  EXPECT_TRUE(Rnd::List(three, 0).empty());
  // Enough elements but fewer distinct values than asked: all the distinct values, then stop.
  std::vector<int> dup = Rnd::List(std::vector<int>{5, 5, 5, 6}, 3);
  std::sort(dup.begin(), dup.end());
  EXPECT_EQ(dup, (std::vector<int>{5, 6}));
  EXPECT_THROW(Rnd::List(std::vector<int>{}), EngineError);

  std::set<Vib> seen;
  for (int i = 0; i < 200; ++i) seen.insert(Rnd::Enum<Vib>());
  // Each of the six values has to turn up within 200 draws. The fixed seed makes the outcome
  // repeatable, and the 6 must follow the values that Enum can draw.
  EXPECT_EQ(seen.size(), 6u);
}

}  // namespace
}  // namespace crowdpull
