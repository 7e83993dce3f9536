// Scalar math: wrapping, folding, rounding, interpolation, whole numbers and roots.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/math/m.h"

namespace crowdpull {
namespace {

struct Case3 {
  float a, b, expected;
};
struct Case4 {
  float a, b, c, expected;
};

TEST(M, WrapAndFold) {
  // The result takes the sign of the length: -1 over 5 is 4, and 3 over -5 is -2. std::fmod alone
  // would keep the sign of the first argument. A length of 0 gives 0.
  for (const Case3& c : {Case3{-1, 5, 4}, Case3{7, 5, 2}, Case3{5, 5, 0}, Case3{3, -5, -2},
                         Case3{-1, -5, -1}, Case3{2.5f, 0, 0}, Case3{-0.25f, 1, 0.75f}}) {
    EXPECT_FLOAT_EQ(M::Rep(c.a, c.b), c.expected) << "Rep(" << c.a << ", " << c.b << ")";
  }
  EXPECT_FLOAT_EQ(M::Rep(370, -180, 180), 10);
  EXPECT_FLOAT_EQ(M::Rep(-190, -180, 180), 170);
  struct IdxCase {
    int idx, n, expected;
  };
  // The % operator gives -1 for -1 % 5, so negative indices need the correction. The last case
  // must stay in integers: floats near two billion are 128 apart and would lose the final 1.
  for (const IdxCase& c : {IdxCase{-1, 5, 4}, IdxCase{5, 5, 0}, IdxCase{12, 5, 2},
                           IdxCase{-6, 5, 4}, IdxCase{3, 0, 0}, IdxCase{2000000011, 10, 1}}) {
    EXPECT_EQ(M::RepIdx(c.idx, c.n), c.expected) << "RepIdx(" << c.idx << ", " << c.n << ")";
  }
  // The pattern repeats every two lengths: 3 over 2 is on its way back at 4 - 3 = 1. A negative
  // length mirrors it below zero.
  for (const Case3& c : {Case3{3, 2, 1}, Case3{4, 2, 0}, Case3{5, 2, 1}, Case3{-1, 2, 1},
                         Case3{1.5f, 2, 1.5f}, Case3{3, -2, -1}}) {
    EXPECT_FLOAT_EQ(M::PingPong(c.a, c.b), c.expected) << "PingPong(" << c.a << ", " << c.b << ")";
  }
  // The offset 13 - 10 = 3 folds over the span of 2 to 1, which is added to 10.
  EXPECT_FLOAT_EQ(M::PingPong(13, 10, 12), 11);
}

TEST(M, RoundingTiesToEvenAndSaturates) {
  struct R {
    float x;
    int expected;
  };
  // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; std::round would move both away
  // from zero.
  for (const R& c : {R{2.5f, 2}, R{3.5f, 4}, R{-2.5f, -2}, R{-3.5f, -4}, R{2.4f, 2}, R{-2.6f, -3},
                     R{0.5f, 0}, R{1.5f, 2}, R{-0.5f, 0}}) {
    EXPECT_EQ(M::RoundInt(c.x), c.expected) << c.x;
    EXPECT_EQ(M::Round(c.x), static_cast<float>(c.expected)) << c.x;
  }
  // Converting an out-of-range float or NaN to int is undefined in C++, so the limits have to be
  // handled before the cast.
  EXPECT_EQ(M::RoundInt(1e20f), std::numeric_limits<int>::max());
  EXPECT_EQ(M::FloorInt(-1e20f), std::numeric_limits<int>::min());
  EXPECT_EQ(M::RoundInt(M::NaN), 0);
  EXPECT_EQ(M::Truncate(-2.7f), -2);
  // Sgn is more than a sign: it rounds away from zero to the next whole number.
  EXPECT_EQ(M::Sgn(-2.2f), -3);
  EXPECT_EQ(M::Sgn(2.2f), 3);
  EXPECT_EQ(M::SgnInt(0.1f), 1);
  EXPECT_FLOAT_EQ(M::BaseRound(7.4f, 5), 5);
  // The third argument shifts the grid. Steps of 5 from 1 give 1, 6, 11, and 7.6 is closest to 6.
  EXPECT_FLOAT_EQ(M::BaseRound(7.6f, 5, 1), 6);
  EXPECT_FLOAT_EQ(M::BaseCeil(7.1f, 2, 0.5f), 8.5f);
  EXPECT_FLOAT_EQ(M::BaseFloor(-0.1f, 0.25f), -0.25f);
}

TEST(M, ClampMoveAndCompare) {
  EXPECT_FLOAT_EQ(M::Lerp(0, 10, 1.5f), 10);
  EXPECT_FLOAT_EQ(M::Lerp(0, 10, -1), 0);
  EXPECT_FLOAT_EQ(M::UncLerp(0, 10, 1.5f), 15);
  // Move stops at the target, but a negative step moves away from it without a limit there.
  for (const Case4& c :
       {Case4{0, 10, 3, 3}, Case4{0, 10, 30, 10}, Case4{10, 0, 3, 7}, Case4{0, 10, -1, -1}}) {
    EXPECT_FLOAT_EQ(M::Move(c.a, c.b, c.c), c.expected) << c.a << " " << c.b << " " << c.c;
  }
  const std::vector<float> noFloats;
  const std::vector<int> noInts;
  EXPECT_EQ(M::Min(noFloats), 0);
  EXPECT_EQ(M::Max(noInts), 0);
  EXPECT_EQ(M::Min(std::vector<float>{3, -1, 2}), -1);
  EXPECT_EQ(M::Max(std::vector<int>{3, -1, 7}), 7);
  // An exact tie goes to the second candidate.
  EXPECT_EQ(M::Near(5, 0, 10), 10);
  EXPECT_EQ(M::Near(4, 0, 10), 0);
  EXPECT_EQ(M::ClampIdx(-3, 4), 0);
  EXPECT_EQ(M::ClampIdx(9, 4), 3);
  EXPECT_TRUE(M::IsBet(3, 5, 1));
  EXPECT_TRUE(M::Apx(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(M::Apx(1.0f, 1.001f));
  // Two zeros are a case of their own: a strict test against a purely relative tolerance would
  // compare 0 < 0 and fail.
  EXPECT_TRUE(M::Apx(0.0f, 0.0f));
  // The range may run downwards: 12 lies before its start at 10 and clamps to 0, while -2 lies
  // past its end and clamps to 1.
  EXPECT_FLOAT_EQ(M::InvLerp(10, 0, 12), 0);
  EXPECT_FLOAT_EQ(M::InvLerp(10, 0, -2), 1);
  EXPECT_FLOAT_EQ(M::InvLerp(3, 3, 5), 0);  // an empty range gives 0, never NaN
  EXPECT_FLOAT_EQ(M::SuperLerp(0, 100, 20, 10, 25), 0);
  EXPECT_FLOAT_EQ(M::SuperLerp(0, 100, 10, 20, 15), 50);
  EXPECT_FLOAT_EQ(M::Remap(5, 0, 10, 100, 200), 150);
}

TEST(M, CurvesAndEasing) {
  const std::vector<float> arc{0, 10, 0};
  // The values act as Bezier control points, not as points to pass through: at 0.5 the middle 10
  // has weight 1/2, giving 5.
  EXPECT_FLOAT_EQ(M::DegLerp(0.5f, arc), 5);
  EXPECT_FLOAT_EQ(M::DegLerp(-1, arc), 0);
  EXPECT_FLOAT_EQ(M::DegLerp(2, std::vector<float>{1, 10, 3}), 3);
  EXPECT_FLOAT_EQ(M::DegLerp(0.5f, std::vector<float>{}), 0);
  EXPECT_FLOAT_EQ(M::DegLerp(0.25f, std::vector<float>{0, 4}), 1);
  EXPECT_FLOAT_EQ(M::SmoothStep(0, 10, 0.5f), 5);
  EXPECT_FLOAT_EQ(M::SmoothStep(0, 10, 2), 10);
  EXPECT_NEAR(M::Sinerp(0, 10, 1), 10, 1e-5);
  // SinLerp reaches b half way, where Sinerp needs t = 1.
  EXPECT_NEAR(M::SinLerp(0, 10, 0.5f), 10, 1e-5);
  // Coserp eases in the same form as its sisters: from a at 0 to b at 1.
  EXPECT_NEAR(M::Coserp(2, 10, 0), 2, 1e-5);
  EXPECT_NEAR(M::Coserp(2, 10, 1), 10, 1e-5);
  EXPECT_NEAR(M::Berp(0, 10, 0), 0, 1e-5);
  EXPECT_NEAR(M::Berp(0, 10, 1), 10, 1e-5);
  EXPECT_NEAR(M::Bounce(0, 10, 1), 0, 1e-5);
}

TEST(M, WholeNumbers) {
  EXPECT_EQ(M::GCD(12, 18), 6);
  EXPECT_EQ(M::GCD(7, 0), 7);
  EXPECT_EQ(M::GCD(0, 9), 9);
  EXPECT_EQ(M::LCM(4, 6), 12);
  // The usual a * b / GCD would divide by zero here.
  EXPECT_EQ(M::LCM(0, 0), 0);
  EXPECT_EQ(M::Factorial(0), 1);
  // 12 is the last argument whose factorial fits a 32-bit int; 13! is over six billion.
  EXPECT_EQ(M::Factorial(12), 479001600);
  EXPECT_FLOAT_EQ(M::Permutation(5, 2), 20);
  EXPECT_FLOAT_EQ(M::Combination(5, 2), 10);
  // 9 and 91 = 7 * 13 are odd, so a test that only rules out even numbers would accept them.
  for (int n : {1, 9, 0, -7, 91}) EXPECT_FALSE(M::IsPrime(n)) << n;
  for (int n : {2, 3, 97, 7919}) EXPECT_TRUE(M::IsPrime(n)) << n;
  const int fib[] = {0, 1, 1, 2, 3, 5, 8, 13, 21};
  for (int n = 0; n < 9; ++n) EXPECT_EQ(M::Fibonacci(n), fib[n]) << n;
  const int primes[] = {2, 3, 5, 7, 11, 13};
  for (int n = 0; n < 6; ++n) EXPECT_EQ(M::Prime(n), primes[n]) << n;
  // Prime counts from zero, and a negative index is treated as the first.
  EXPECT_EQ(M::Prime(-4), 2);
  // The fraction is dropped first, so 64.9 counts as 64.
  EXPECT_TRUE(M::IsPow2(64.9f));
  EXPECT_FALSE(M::IsPow2(0));
  EXPECT_EQ(M::NxtPow2(65), 128);
  EXPECT_EQ(M::CloPow2(40), 32);
}

TEST(M, RootsPowersAndTrigonometry) {
  // The larger root comes first. With no square term a single root goes in x and y is NaN, and
  // with no real root x is NaN too, so callers test with isnan.
  EXPECT_EQ(M::QuadraticEquation(1, -3, 2), Vector2(2, 1));
  const Vector2 linear = M::QuadraticEquation(0, 2, -4);
  EXPECT_FLOAT_EQ(linear.x, 2);
  EXPECT_TRUE(std::isnan(linear.y));
  const Vector2 none = M::QuadraticEquation(1, 0, 1);
  EXPECT_TRUE(std::isnan(none.x) && std::isnan(none.y));
  EXPECT_TRUE(std::isnan(M::QuadraticEquation(0, 0, 1).x));
  // std::pow returns NaN for a negative base with a fractional exponent, so odd roots need the
  // sign taken out first. Even roots of negative numbers stay NaN.
  EXPECT_NEAR(M::Cbrt(-27), -3, 1e-5);
  EXPECT_NEAR(M::NthRoot(-32, 5), -2, 1e-5);
  EXPECT_TRUE(std::isnan(M::NthRoot(-16, 4)));
  EXPECT_FLOAT_EQ(M::Log(8, 2), 3);
  EXPECT_FLOAT_EQ(M::Lg(1000), 3);
  EXPECT_NEAR(M::Sin(30), 0.5f, 1e-6);
  EXPECT_NEAR(M::Cos(60), 0.5f, 1e-6);
  EXPECT_NEAR(M::Atan2(1, -1), 135, 1e-4);
  EXPECT_NEAR(M::Atan2(0, -1), 180, 1e-4);
  EXPECT_NEAR(M::Acot(1), 45, 1e-4);
  // The Rad prefix marks a result in radians; the functions above work in degrees.
  EXPECT_NEAR(M::RadAsec(2), M::PI / 3, 1e-5);
  EXPECT_FLOAT_EQ(M::Cf(100), 212);
  EXPECT_NEAR(M::Fk(32), 273.15f, 1e-3);
  EXPECT_NEAR(M::Kf(M::Ck(37)), M::Cf(37), 1e-3);
  EXPECT_NEAR(M::DegRad * 180, M::PI, 1e-6);
  // This is the smallest positive float, not the rounding step at 1 that std::numeric_limits calls
  // epsilon, so adding it to 1 changes nothing.
  EXPECT_EQ(M::Epsilon, std::numeric_limits<float>::denorm_min());
  const float n = M::PerlinNoise(3.3f, 7.1f);
  // The bounds leave a margin of 0.1 because the noise may stray slightly outside 0 to 1.
  EXPECT_GE(n, -0.1f);
  EXPECT_LE(n, 1.1f);
}

}  // namespace
}  // namespace crowdpull
