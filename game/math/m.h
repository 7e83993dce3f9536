#pragma once
// M: scalar math. Floats unless an int is shown; angles in degrees except in the Rad functions.

#include <limits>
#include <span>

#include "game/common.h"

namespace crowdpull {

class M {
 public:
  static constexpr float PI = 3.1415927f;
  static constexpr float e = 2.7182817f;
  static constexpr float Epsilon = 1.401298e-45f;  // smallest positive float
  static constexpr float MaxVal = 3.4028235e38f;
  static constexpr float MinVal = -3.4028235e38f;
  static constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
  static constexpr float NegInf = -std::numeric_limits<float>::infinity();
  static constexpr float PosInf = std::numeric_limits<float>::infinity();
  static constexpr float GoldenRatio = 1.618034f;
  static constexpr float Sqrt2 = 1.4142135f;
  static constexpr float Sqrt3 = 1.7320508f;
  static constexpr float Sqrt5 = 2.236068f;
  static constexpr float Sqrt6 = 2.4494898f;
  static constexpr float Sqrt7 = 2.6457512f;
  static constexpr float Sqrt8 = 2.828427f;
  static constexpr float DegRad = 0.017453292f;  // degrees to radians
  static constexpr float RadDeg = 57.29578f;     // radians to degrees
  static constexpr float KmMi = 0.6213712f;      // km to miles
  static constexpr float MiKm = 1.609344f;
  static constexpr float MFt = 3.28084f;  // metres to feet
  static constexpr float FtM = 0.3048f;
  static constexpr float CmIn = 0.39370078f;  // cm to inches
  static constexpr float InCm = 2.54f;
  static constexpr float KgLbs = 2.2046225f;  // kg to pounds
  static constexpr float LbsKg = 0.45359236f;
  static constexpr float LOz = 33.814022f;  // litres to fluid ounces
  static constexpr float OzL = 0.02957353f;

  // --- Ranges, comparison, clamping ---------------------------------------------------------
  static constexpr float Clamp01(float f) { return Clamp(f, 0.0f, 1.0f); }
  static constexpr float Clamp(float f, float a, float b) { return f < a ? a : (f > b ? b : f); }
  static constexpr int Clamp(int f, int a, int b) { return f < a ? a : (f > b ? b : f); }
  static constexpr float Clamp(float f) { return Clamp(f, -1.0f, 1.0f); }
  static constexpr float ClampN(float f, float n) { return Clamp(f, 0.0f, n); }
  static constexpr int ClampIdx(int idx, int n) {
    return idx < 0 ? 0 : (idx > n - 1 ? n - 1 : idx);
  }
  // f wrapped into [0, n] (n >= 0) or [n, 0] (n < 0); 0 for n = 0.
  static float Rep(float f, float n);
  static float Rep(float f, float a, float b) { return Rep(f - a, b - a) + a; }
  // The index wrapped into [0, n) (into (n, 0] for negative n; 0 for n = 0).
  static int RepIdx(int idx, int n);
  static float PingPong(float f, float n);
  static float PingPong(float f, float a, float b) { return PingPong(f - a, b - a) + a; }
  static constexpr bool IsBet(float f, float a, float b) {
    return Min(a, b) <= f && f <= Max(a, b);
  }
  // The nearer of a and b; a tie gives b.
  static float Near(float f, float a, float b);
  static float Dis(float a, float b);
  static float Move(float a, float b, float d);
  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int Min(int a, int b) { return a < b ? a : b; }
  static constexpr int Max(int a, int b) { return a > b ? a : b; }
  // Smallest / largest element; 0 for an empty array.
  static float Min(std::span<const float> vals);
  static float Max(std::span<const float> arr);
  static int Min(std::span<const int> vals);
  static int Max(std::span<const int> arr);
  static float Abs(float f);
  static constexpr float Remap(float f, float a, float b, float a2, float b2) {
    return (f - a) / (b - a) * (b2 - a2) + a2;
  }
  static bool IsZero(float f, float d);
  static bool Apx(float a, float b, float d);
  static bool Apx(float a, float b);

  // --- Interpolation and easing ---------------------------------------------------------------
  static constexpr float Lerp(float a, float b, float t) {
    return t < 0.0f ? a : (t > 1.0f ? b : (b - a) * t + a);
  }
  static constexpr float UncLerp(float a, float b, float t) { return (b - a) * t + a; }
  // Where t lies from a to b, limited to [0, 1]; 0 when a = b.
  static float InvLerp(float a, float b, float t);
  static constexpr float InvUncLerp(float a, float b, float t) { return (t - a) / (b - a); }
  static constexpr float SmoothStep(float a, float b, float t) {
    return t < 0.0f ? a : (t > 1.0f ? b : UncSmoothStep(a, b, t));
  }
  static constexpr float UncSmoothStep(float a, float b, float t) {
    return (b - a) * t * t * (3.0f - 2.0f * t) + a;
  }
  static float SuperLerp(float a, float b, float a2, float b2, float t);
  static constexpr float UncSuperLerp(float a, float b, float a2, float b2, float t) {
    return (b - a) * (t - a2) / (b2 - a2) + a;
  }
  // The Bezier value at t of the control values (first value below 0, last above 1; 0 if empty).
  static float DegLerp(float t, std::span<const float> arr);
  static float Sinerp(float a, float b, float t);
  static float SinLerp(float a, float b, float t);
  static float Coserp(float a, float b, float t);
  static float Berp(float a, float b, float t);
  static float Bounce(float a, float b, float t);

  // --- Rounding -------------------------------------------------------------------------------
  // Nearest integer, ties to even. Int results saturate at the int range (NaN gives 0).
  static int RoundInt(float f);
  static float Round(float x);
  static float Floor(float x);
  static float Ceil(float x);
  static float Truncate(float x);
  static float Sgn(float x);  // away from zero
  static int FloorInt(float x);
  static int CeilInt(float x);
  static int TruncateInt(float x);
  static int SgnInt(float x);
  static float BaseRound(float x, float b, float c = 0.0f) { return Round((x - c) / b) * b + c; }
  static float BaseFloor(float x, float b, float c = 0.0f) { return Floor((x - c) / b) * b + c; }
  static float BaseCeil(float x, float b, float c = 0.0f) { return Ceil((x - c) / b) * b + c; }

  // --- Powers, roots, logarithms --------------------------------------------------------------
  static float Pow(float b, float n);
  static float Pow10(float n);
  static float Pow2(float n);
  static float PowNeg1(float n);
  static float Exp(float n);
  static float Sqrt(float x);
  static float Cbrt(float x);
  static float NthRoot(float x, int n);
  static float Log(float x, float b);
  static float Lb(float x);
  static float Ln(float x);
  static float Lg(float x);
  static bool IsPow2(float v);
  static int CloPow2(float v);
  static int NxtPow2(float v);

  // --- Whole numbers (32-bit arithmetic, wrapping past 12!) -----------------------------------
  static int GCD(int a, int b);
  static int LCM(int a, int b);
  static int Factorial(int n);
  static float Permutation(int n, int k);
  static float Combination(int n, int k);
  static bool IsPrime(int n);
  // The n-th Fibonacci number: 0, 1, 1, 2, 3, 5 ... for n = 0, 1, 2 ...; n for n < 2.
  static int Fibonacci(int n);
  // The (n + 1)-th prime: 2, 3, 5, 7 ... for n = 0, 1, 2 ...; 2 for negative n.
  static int Prime(int n);

  // --- Trigonometry ---------------------------------------------------------------------------
  static float Sin(float f);
  static float Cos(float f);
  static float Tan(float f);
  static float Csc(float f);
  static float Sec(float f);
  static float Cot(float f);
  static float Asin(float f);
  static float Acos(float f);
  static float Atan(float f);
  static float Acsc(float f);
  static float Asec(float f);
  static float Acot(float f);
  // Angle of (x, y) in degrees, (-180, 180].
  static float Atan2(float y, float x);
  static float RadSin(float f);
  static float RadCos(float f);
  static float RadTan(float f);
  static float RadCsc(float f);
  static float RadSec(float f);
  static float RadCot(float f);
  static float RadAsin(float f);
  static float RadAcos(float f);
  static float RadAtan(float f);
  static float RadAcsc(float f);
  static float RadAsec(float f);
  static float RadAcot(float f);
  static float RadAtan2(float y, float x);

  // --- Other ----------------------------------------------------------------------------------
  static constexpr float Ck(float f) { return f + 273.15f; }
  static constexpr float Cf(float f) { return f * 9.0f / 5.0f + 32.0f; }
  static constexpr float Kc(float f) { return f - 273.15f; }
  static constexpr float Kf(float f) { return (f - 273.15f) * 9.0f / 5.0f + 32.0f; }
  static constexpr float Fc(float f) { return (f - 32.0f) * 5.0f / 9.0f; }
  static constexpr float Fk(float f) { return Fc(f) + 273.15f; }
  // Roots of a x^2 + b x + c = 0; a missing root is NaN.
  static Vector2 QuadraticEquation(float a, float b, float c);
  // Smooth 2D gradient noise, about [0, 1].
  static float PerlinNoise(float x, float y);
};

}  // namespace crowdpull
