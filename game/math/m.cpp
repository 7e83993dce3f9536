/*
 * Implements the scalar helpers: wrapping, easing, rounding, powers, whole-number functions,
 * trigonometry and quadratic roots. The roundings to int end in SaturateInt, and Round and
 * RoundInt share RoundEven so that they agree on ties. Degree functions convert around the
 * standard calls, while the Rad ones pass radians straight through. No state is kept, and input
 * outside a function's domain, such as a negative value for Sqrt, comes back as NaN rather than as
 * an error.
 */
#include "game/math/m.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace crowdpull {
namespace {

// Converts to int, saturating at the int range; NaN gives 0.
int SaturateInt(double v) {
  // Converting NaN or an out-of-range value to int is undefined in C++, so these cases are settled
  // before the cast. Both limits are exact in double; the upper one would not be in float.
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// Ties to even, in double precision.
double RoundEven(double x) {
  const double i = std::trunc(x);
  const double frac = x - i;
  // fmod keeps the sign of i, giving -1 for negative odd values, so the test is against 0 rather
  // than 1.
  const bool even = std::fmod(i, 2.0) == 0.0;
  if (x >= 0.0) {
    // Only exact halves need the even test: 2.5 gives 2 and 3.5 gives 4. For other float inputs
    // double leaves room for the added half; in float, 0.49999997 + 0.5 would round up to 1.
    if (frac != 0.5) return std::floor(x + 0.5);
    return even ? i : i + 1.0;
  }
  if (frac != -0.5) return std::ceil(x - 0.5);
  return even ? i : i - 1.0;
}

template <class T>
T MinOf(std::span<const T> vals) {
  if (vals.empty()) return T{};
  T m = vals[0];
  // A comparison with NaN is false, so a NaN after the first element is skipped, while one in
  // first place stays. MaxOf behaves the same way.
  for (T v : vals) m = v < m ? v : m;
  return m;
}

template <class T>
T MaxOf(std::span<const T> vals) {
  if (vals.empty()) return T{};
  T m = vals[0];
  for (T v : vals) m = v > m ? v : m;
  return m;
}

}  // namespace

float M::Rep(float f, float n) {
  // A negative range is the mirror image of the positive one: Rep(-1, -3) is -Rep(1, 3) = -1.
  if (n < 0.0f) return -Rep(-f, -n);
  if (n == 0.0f) return 0.0f;
  // floor, unlike truncation, wraps negative values upwards: Rep(-1, 3) is -1 + 3 = 2. The clamp
  // catches float rounding that would land just outside the range.
  return Clamp(f - std::floor(f / n) * n, 0.0f, n);
}

int M::RepIdx(int idx, int n) {
  if (n == 0) return 0;
  // Integer arithmetic: the same as truncating Rep(idx, n), without float rounding.
  const int64_t nn = n < 0 ? -int64_t{n} : int64_t{n};
  // Widened before negating, because the negative of the smallest int does not fit in an int.
  const int64_t i = n < 0 ? -int64_t{idx} : int64_t{idx};
  // % keeps the sign of i, so nn is added and the remainder taken again: index -1 with n = 4 gives
  // -1, then 3, then 3.
  const int64_t r = ((i % nn) + nn) % nn;
  return static_cast<int>(n < 0 ? -r : r);
}

float M::PingPong(float f, float n) {
  if (n < 0.0f) return -PingPong(-f, -n);
  if (n == 0.0f) return 0.0f;
  const float m = 2.0f * n;
  // g runs from 0 to 2n and starts over; the next line folds its upper half back. With n = 3, f =
  // 4 gives g = 4 and the result 2.
  const float g = Clamp(f - m * std::floor(f / m), 0.0f, m);
  return n - std::fabs(g - n);
}

float M::Near(float f, float a, float b) { return std::fabs(f - a) < std::fabs(f - b) ? a : b; }
float M::Dis(float a, float b) { return std::fabs(a - b); }

float M::Move(float a, float b, float d) {
  // Landing on b when the step covers the rest prevents overshoot: from 9 towards 10 by 3 gives
  // 10. A negative d moves away from b.
  if (d >= std::fabs(b - a)) return b;
  return b >= a ? a + d : a - d;
}

float M::Min(std::span<const float> vals) { return MinOf(vals); }
float M::Max(std::span<const float> arr) { return MaxOf(arr); }
int M::Min(std::span<const int> vals) { return MinOf(vals); }
int M::Max(std::span<const int> arr) { return MaxOf(arr); }
float M::Abs(float f) { return std::fabs(f); }
bool M::IsZero(float f, float d) { return std::fabs(f) <= d; }
bool M::Apx(float a, float b, float d) { return std::fabs(a - b) <= d; }
bool M::Apx(float a, float b) {
  // The tolerance is a millionth of the larger magnitude, so 1000000 and 1000000.5 count as equal.
  // The tiny lower bound keeps it above zero, without which the strict < would reject two zeros.
  return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), 8.0f * Epsilon);
}

float M::InvLerp(float a, float b, float t) {
  if (a == b) return 0.0f;
  return Clamp01((t - a) / (b - a));
}

float M::SuperLerp(float a, float b, float a2, float b2, float t) {
  // The limits are sorted because a2 may be larger than b2. SuperLerp(0, 100, 10, 20, 15) is 50,
  // and t = 25 is held at 20 and gives 100.
  return UncSuperLerp(a, b, a2, b2, Clamp(t, Min(a2, b2), Max(a2, b2)));
}

float M::DegLerp(float t, std::span<const float> arr) {
  if (arr.empty()) return 0.0f;
  if (t < 0.0f) return arr.front();
  if (t > 1.0f) return arr.back();
  // De Casteljau, reducing the working list one value at a time.
  std::vector<float> w(arr.begin(), arr.end());
  for (size_t n = w.size(); n > 1; --n) {
    // Ascending k lets the list be overwritten in place, as w[k + 1] still holds the previous
    // round's value. At t = 0.5 the values 0, 10, 0 become 5, 5 and then 5.
    for (size_t k = 0; k + 1 < n; ++k) w[k] = w[k] + (w[k + 1] - w[k]) * t;
  }
  return w[0];
}

// A quarter sine wave: quick at first, slowing towards b. SinLerp uses half a wave, reaching b at
// t = 0.5 and returning to a, and Coserp starts slowly instead. None of them limits t.
float M::Sinerp(float a, float b, float t) { return (b - a) * std::sin(t * PI / 2.0f) + a; }
float M::SinLerp(float a, float b, float t) { return (b - a) * std::sin(t * PI) + a; }
float M::Coserp(float a, float b, float t) {
  return (b - a) * (1.0f - std::cos(t * PI / 2.0f)) + a;
}

float M::Berp(float a, float b, float t) {
  // Beyond 1 the base 1 - t would be negative, and its fractional power NaN.
  t = Clamp01(t);
  // v is 0 at t = 0 and 1 at t = 1 but overshoots in between: at t = 0.5 it is about 1.05.
  const float v = (1.0f + 1.2f * (1.0f - t)) *
                  (t + std::pow(1.0f - t, 2.2f) * std::sin(t * PI * (0.2f + 2.5f * t * t * t)));
  return (b - a) * v + a;
}

float M::Bounce(float a, float b, float t) {
  // The sine is near zero at t = 0 and the factor 1 - t is zero at t = 1, so the value starts and
  // ends at a. fabs keeps the swings on b's side, and 1 - t limits their height more and more.
  return (b - a) * std::fabs((1.0f - t) * std::sin(6.2831855f * (t + 1.0f) * (t + 1.0f))) + a;
}

int M::RoundInt(float f) { return SaturateInt(RoundEven(f)); }
float M::Round(float x) { return static_cast<float>(RoundEven(x)); }
float M::Floor(float x) { return std::floor(x); }
float M::Ceil(float x) { return std::ceil(x); }
float M::Truncate(float x) { return x >= 0.0f ? std::floor(x) : std::ceil(x); }
float M::Sgn(float x) { return x >= 0.0f ? std::ceil(x) : std::floor(x); }
int M::FloorInt(float x) { return SaturateInt(Floor(x)); }
int M::CeilInt(float x) { return SaturateInt(Ceil(x)); }
int M::TruncateInt(float x) { return SaturateInt(Truncate(x)); }
int M::SgnInt(float x) { return SaturateInt(Sgn(x)); }

float M::Pow(float b, float n) { return std::pow(b, n); }
float M::Pow10(float n) { return std::pow(10.0f, n); }
float M::Pow2(float n) { return std::pow(2.0f, n); }
float M::PowNeg1(float n) { return std::pow(-1.0f, n); }
float M::Exp(float n) { return std::exp(n); }
float M::Sqrt(float x) { return std::sqrt(x); }
// pow gives NaN for a negative base with a fractional exponent, so the root is taken of the
// magnitude and the sign put back: -8 gives about -2.
float M::Cbrt(float x) { return x >= 0.0f ? std::pow(x, 0.33333334f) : -std::pow(-x, 0.33333334f); }
float M::NthRoot(float x, int n) {
  const float p = 1.0f / static_cast<float>(n);
  // Only odd roots of negative numbers are real; an even one falls through to pow and gives NaN.
  if (x < 0.0f && n % 2 != 0) return -std::pow(-x, p);
  return std::pow(x, p);
}
float M::Log(float x, float b) { return std::log(x) / std::log(b); }
float M::Lb(float x) { return std::log2(x); }
float M::Ln(float x) { return std::log(x); }
float M::Lg(float x) { return std::log10(x); }

bool M::IsPow2(float v) {
  const int i = TruncateInt(v);
  // A power of two has a single bit set, and subtracting 1 clears it: 8 & 7 is 0, but 6 & 5 is 4.
  return i > 0 && (i & (i - 1)) == 0;
}

int M::CloPow2(float v) { return mathf::ClosestPowerOfTwo(TruncateInt(v)); }

int M::NxtPow2(float v) {
  const int i = TruncateInt(v);
  if (i > (1 << 30)) return std::numeric_limits<int>::max();  // no int power of two above
  return mathf::NextPowerOfTwo(i);
}

int M::GCD(int a, int b) {
  // Euclid's algorithm: 12 and 18 go through (18, 12), (12, 6) and (6, 0) to 6. In 64 bits the
  // smallest int % -1 cannot overflow.
  int64_t x = a, y = b;
  while (y != 0) {
    const int64_t r = x % y;
    x = y;
    y = r;
  }
  return static_cast<int>(x);
}

int M::LCM(int a, int b) {
  const int g = GCD(a, b);
  if (g == 0) return 0;
  // Dividing first is exact because g divides a, and it keeps the product small: for 4 and 6, 4 /
  // 2 * 6 = 12.
  return static_cast<int>(static_cast<int64_t>(a) / g * b);
}

int M::Factorial(int n) {
  uint32_t f = 1;  // wraps like 32-bit arithmetic past 12!
  for (int i = 2; i <= n; ++i) f *= static_cast<uint32_t>(i);
  return static_cast<int>(f);
}

float M::Permutation(int n, int k) {
  // For n = 5 and k = 2 this is 120 / 6 = 20; Combination also divides by 2! and gives 10.
  return static_cast<float>(Factorial(n)) / static_cast<float>(Factorial(n - k));
}

float M::Combination(int n, int k) {
  // Multiplied as unsigned, since overflow of a signed product would be undefined.
  const uint32_t den =
      static_cast<uint32_t>(Factorial(k)) * static_cast<uint32_t>(Factorial(n - k));
  return static_cast<float>(Factorial(n)) / static_cast<float>(static_cast<int>(den));
}

// Trial division: 25 is rejected at k = 5, the last divisor tried. The 64-bit k keeps k * k from
// overflowing for n near the int limit.
bool M::IsPrime(int n) {
  if (n < 2) return false;
  if (n < 4) return true;
  // A divisor up to n / 2 exists exactly when one exists up to sqrt(n).
  for (int64_t k = 2; k * k <= n; ++k)
    if (n % k == 0) return false;
  return true;
}

int M::Fibonacci(int n) {
  if (n < 2) return n;
  uint32_t a = 0, b = 1;  // wraps past the 46th
  // Runs n - 1 times; for n = 5, b goes 1, 1, 2, 3, 5.
  for (int i = 1; i < n; ++i) {
    const uint32_t next = a + b;
    a = b;
    b = next;
  }
  return static_cast<int>(b);
}

int M::Prime(int n) {
  if (n < 0) return 2;
  int found = -1;
  for (int c = 2;; ++c) {
    // found counts from -1 and rises only on primes, so the first prime has index 0: for n = 2 it
    // passes 2 and 3 and returns 5. Each call searches from 2 again, so large n is slow.
    if (IsPrime(c) && ++found == n) return c;
  }
}

float M::Sin(float f) { return std::sin(f * DegRad); }
float M::Cos(float f) { return std::cos(f * DegRad); }
float M::Tan(float f) { return std::tan(f * DegRad); }
float M::Csc(float f) { return 1.0f / Sin(f); }
float M::Sec(float f) { return 1.0f / Cos(f); }
float M::Cot(float f) { return 1.0f / Tan(f); }
float M::Asin(float f) { return std::asin(f) * RadDeg; }
float M::Acos(float f) { return std::acos(f) * RadDeg; }
float M::Atan(float f) { return std::atan(f) * RadDeg; }
float M::Acsc(float f) { return Asin(1.0f / f); }
float M::Asec(float f) { return Acos(1.0f / f); }
float M::Acot(float f) { return Atan(1.0f / f); }
float M::Atan2(float y, float x) { return std::atan2(y, x) * RadDeg; }
float M::RadSin(float f) { return std::sin(f); }
float M::RadCos(float f) { return std::cos(f); }
float M::RadTan(float f) { return std::tan(f); }
float M::RadCsc(float f) { return 1.0f / std::sin(f); }
float M::RadSec(float f) { return 1.0f / std::cos(f); }
float M::RadCot(float f) { return 1.0f / std::tan(f); }
float M::RadAsin(float f) { return std::asin(f); }
float M::RadAcos(float f) { return std::acos(f); }
float M::RadAtan(float f) { return std::atan(f); }
float M::RadAcsc(float f) { return std::asin(1.0f / f); }
float M::RadAsec(float f) { return std::acos(1.0f / f); }
float M::RadAcot(float f) { return std::atan(1.0f / f); }
float M::RadAtan2(float y, float x) { return std::atan2(y, x); }

Vector2 M::QuadraticEquation(float a, float b, float c) {
  // With a this close to zero the equation is treated as linear, avoiding a division by almost
  // nothing: 2x - 6 = 0 gives 3 and NaN.
  if (std::fabs(a) <= 0.001f) {
    if (std::fabs(b) <= 0.001f) return {NaN, NaN};
    return {-c / b, NaN};
  }
  const float d = b * b - 4.0f * a * c;
  if (d < 0.0f) return {NaN, NaN};
  const float s = std::sqrt(d);
  // The root with +s comes first: x^2 - 3x + 2 has d = 1 and gives 2, then 1. When d is 0 both
  // entries hold the same root.
  return {(s - b) / (2.0f * a), (-b - s) / (2.0f * a)};
}

float M::PerlinNoise(float x, float y) { return mathf::PerlinNoise(x, y); }

}  // namespace crowdpull
