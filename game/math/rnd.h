#pragma once
// Rnd: short draws on the engine's global random sequence. Every draw advances that one
// sequence, so the order of draws inside each operation is fixed and documented.

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "game/Scripts/Main/enum_names.h"
#include "game/common.h"

namespace crowdpull {

class Rnd {
 public:
  static float Val();   // [0, 1], ends included
  static float Val1();  // [-1, 1]
  static int ValI();    // 0 or 1
  static int Val1I();   // -1, 0 or 1
  static bool Bool();   // Val() < 0.5
  static int Sign();    // -1 when Val() < 0.5, else 1
  static float Ang();   // Val() * 360
  static Vector2 InUnitCircle();
  // A point of the unit disc scaled to length 1; (0, 0) when too short to scale.
  static Vector2 OnUnitCircle();
  static Vector3 InUnitSphere();
  static Vector3 OnUnitSphere();
  static Quaternion Rot();
  // Uniform over all rotations (three draws).
  static Quaternion RotUniform();
  // (Val, Val, Val, 1), drawn red, green, blue.
  static Color Col();
  static Color ColA();

  static float Rng(float a, float b);  // [a, b]
  static int Rng(int a, int b);        // [a, b)
  static int RngIn(int a, int b);      // [a, b]
  static float N(float n);
  static bool P(float p);
  static int Idx(int n);
  // In [0, n) and different from i (from n - 1 when i is negative); 0 without drawing when n < 2.
  static int Idx(int n, int i);
  template <class T>
  static T Select(const T& a, const T& b) {
    return Val() < 0.5f ? a : b;
  }
  template <class T>
  static T Select(float p, const T& a, const T& b) {
    return Val() < p ? a : b;
  }
  // Each component between the corners' components, drawn x, y, z.
  static Vector3 Pos(const Vector3& a, const Vector3& b);

  // One element; raises an engine error for an empty list.
  template <class T>
  static const T& List(std::span<const T> lis) {
    if (lis.empty()) throw EngineError("Rnd::List: cannot pick from an empty list");
    return lis[static_cast<size_t>(Idx(static_cast<int>(lis.size())))];
  }
  template <class T>
  static const T& List(const std::vector<T>& lis) {
    return List(std::span<const T>(lis));
  }
  // n elements: distinct ones in draw order when the list has at least n elements (all its
  // distinct values when it holds fewer than n of them), n draws with repeats otherwise.
  template <class T>
  static std::vector<T> List(std::span<const T> lis, int n);
  template <class T>
  static std::vector<T> List(const std::vector<T>& lis, int n) {
    return List(std::span<const T>(lis), n);
  }

  // One of the enumeration's declared values (those listed by EnumInfo<E>::values).
  template <class E>
  static E Enum() {
    const auto& values = EnumInfo<E>::values;
    return List(std::span<const E>(values.data(), values.size()));
  }

  // Hue, saturation and value drawn in their ranges (in that order), then alpha. The shorter
  // forms draw saturation and value in [0, 1] and alpha in [1, 1].
  static Color ColHSV(float hMin, float hMax, float sMin, float sMax, float vMin, float vMax,
                      float aMin, float aMax);
  static Color ColHSV(float hMin, float hMax, float sMin, float sMax, float vMin, float vMax);
  static Color ColHSV(float hMin, float hMax, float sMin, float sMax);
  static Color ColHSV(float hMin, float hMax);
};

template <class T>
std::vector<T> Rnd::List(std::span<const T> lis, int n) {
  std::vector<T> out;
  if (n <= 0) return out;
  out.reserve(static_cast<size_t>(n));
  if (lis.size() >= static_cast<size_t>(n)) {
    size_t want = static_cast<size_t>(n);
    std::vector<T> distinct;
    for (const T& v : lis) {
      if (std::find(distinct.begin(), distinct.end(), v) == distinct.end()) distinct.push_back(v);
      if (distinct.size() >= want) break;
    }
    want = std::min(want, distinct.size());
    while (out.size() < want) {
      const T& v = List(lis);
      if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
    }
  } else {
    for (int i = 0; i < n; ++i) out.push_back(List(lis));
  }
  return out;
}

}  // namespace crowdpull
