/*
 * Nearest-element search and distance sorting share one design: the caller passes a distance
 * function, and DisTable<E> decides at compile time whether E can be measured, how, and which
 * elements count as missing. Pointer kinds go through PlaceOf to a transform and then to a world
 * position, and weak handles forward to the table of the raw pointer. NearIdx and SortByDistance
 * refuse unsupported kinds and return indexes or copies, leaving the input list unchanged.
 */
#pragma once
// The distance tables behind A::GetNearIdx, A::GetPosNearIdx and A::DisSort. The kind of the list's
// elements picks the distance: numbers by absolute difference, vectors by Euclidean distance,
// transforms, scene objects and behaviour components by the distance of their world positions.
// Other kinds have no distance: the searches then report that nothing was found.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/common.h"

namespace crowdpull::near {

// Infinity is above the largest finite float that NearIdx starts from, so a missing element cannot
// win the search, and in an ascending sort it lands behind all finite distances.
inline constexpr float kFar = std::numeric_limits<float>::infinity();  // a missing element

// Fallback for kinds without a specialisation. It has no Dis or Missing, so code must test
// kSupported with if constexpr before naming them, or it will not compile.
template <class E>
struct DisTable {
  static constexpr bool kSupported = false;
};

template <>
struct DisTable<int> {
  static constexpr bool kSupported = true;
  static float Dis(int a, int b) {
    // Widening before the subtraction avoids int overflow: 2147483647 and -2147483648 differ by
    // 4294967295, which fits only in the wider type. The float result rounds large differences.
    return static_cast<float>(std::llabs(static_cast<long long>(a) - b));
  }
  static bool Missing(int) { return false; }
};
template <>
struct DisTable<float> {
  static constexpr bool kSupported = true;
  static float Dis(float a, float b) { return std::fabs(a - b); }
  static bool Missing(float) { return false; }
};
template <>
struct DisTable<Vector2> {
  static constexpr bool kSupported = true;
  static float Dis(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
  static bool Missing(Vector2) { return false; }
};
template <>
struct DisTable<Vector2Int> {
  static constexpr bool kSupported = true;
  static float Dis(Vector2Int a, Vector2Int b) {
    const float dx = static_cast<float>(a.x - b.x), dy = static_cast<float>(a.y - b.y);
    // The differences are floats before they are squared; an int square would overflow from 46341
    // on.
    return std::sqrt(dx * dx + dy * dy);
  }
  static bool Missing(Vector2Int) { return false; }
};
template <>
struct DisTable<Vector3> {
  static constexpr bool kSupported = true;
  static float Dis(const Vector3& a, const Vector3& b) { return Vector3::Distance(a, b); }
  // Having Pos is what makes HasPosDistance true for a kind. The scalar, Vector2 and Vector4
  // tables leave it out, so PosDistance gives kFar for them.
  static float Pos(const Vector3& a, const Vector3& p) { return Vector3::Distance(a, p); }
  static bool Missing(const Vector3&) { return false; }
};
template <>
struct DisTable<Vector3Int> {
  static constexpr bool kSupported = true;
  static float Dis(const Vector3Int& a, const Vector3Int& b) {
    const long long dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    // The squares are summed in 64-bit integers, so a difference of 50000 gives 2500000000
    // exactly; rounding starts at the square root and the cast.
    return static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy + dz * dz)));
  }
  static bool Missing(const Vector3Int&) { return false; }
};
template <>
struct DisTable<Vector4> {
  static constexpr bool kSupported = true;
  static float Dis(const Vector4& a, const Vector4& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z, dw = a.w - b.w;
    return std::sqrt(dx * dx + dy * dy + dz * dz + dw * dw);
  }
  static bool Missing(const Vector4&) { return false; }
};

// Objects with a world position: transforms, scene objects, behaviour components.
inline const Transform* PlaceOf(const Transform* t) { return t; }
// A null object yields a null transform instead of a dereference, which PlacedTable then turns
// into kFar.
inline const Transform* PlaceOf(const SceneObject* o) { return o ? o->transform() : nullptr; }
inline const Transform* PlaceOf(const Behaviour* b) { return b ? b->transform() : nullptr; }

// Shared table for pointers to things with a transform. If either side has no place the distance
// is kFar, even when both pointers are null and therefore equal.
template <class P>
struct PlacedTable {
  static constexpr bool kSupported = true;
  static float Dis(const P* a, const P* b) {
    const Transform* ta = PlaceOf(a);
    const Transform* tb = PlaceOf(b);
    return ta && tb ? Vector3::Distance(ta->position(), tb->position()) : kFar;
  }
  static float Pos(const P* a, const Vector3& p) {
    const Transform* t = PlaceOf(a);
    return t ? Vector3::Distance(t->position(), p) : kFar;
  }
  static bool Missing(const P* a) { return a == nullptr; }
};

template <>
struct DisTable<Transform*> : PlacedTable<Transform> {};
template <>
struct DisTable<SceneObject*> : PlacedTable<SceneObject> {};
// Covers pointers to any class derived from Behaviour; they convert to Behaviour* when Dis or Pos
// is called. T must be a complete type here, because is_base_of has to see its bases.
template <class T>
requires std::is_base_of_v<Behaviour, T>
struct DisTable<T*> : PlacedTable<Behaviour> {
};

// Weak handles count as the object they point at, or as missing once it is gone.
template <class T>
requires DisTable<T*>::kSupported struct DisTable<Ref<T>> {
  static constexpr bool kSupported = true;
  static float Dis(const Ref<T>& a, const Ref<T>& b) { return DisTable<T*>::Dis(a.get(), b.get()); }
  // Lets a list of weak handles be measured against a plain pointer without wrapping the target in
  // a handle first.
  static float Dis(const Ref<T>& a, T* b) { return DisTable<T*>::Dis(a.get(), b); }
  static float Pos(const Ref<T>& a, const Vector3& p) { return DisTable<T*>::Pos(a.get(), p); }
  static bool Missing(const Ref<T>& a) { return !a; }
};

template <class E>
constexpr bool HasDistance = DisTable<E>::kSupported;
// Asks whether the call to Pos compiles, so a new table gains position searches just by defining
// Pos, with no flag to keep in step.
template <class E>
constexpr bool HasPosDistance = requires(const E& e, const Vector3& p) {
  DisTable<E>::Pos(e, p);
};

template <class E, class U>
float Distance(const E& e, const U& t) {
  if constexpr (HasDistance<E>)
    return DisTable<E>::Dis(e, t);
  else
    return kFar;
}
template <class E>
float PosDistance(const E& e, const Vector3& p) {
  if constexpr (HasPosDistance<E>)
    return DisTable<E>::Pos(e, p);
  else
    return kFar;
}

// Returns the index of the smallest distance, or -1 when nothing qualifies. The function dis is
// called once per element, in list order.
template <class E, class DisFn>
int NearIdx(const std::vector<E>& lis, DisFn dis) {
  if constexpr (!HasDistance<E>) {
    return -1;
  } else {
    // The first element stands for the list: if it is missing, the answer is -1 whatever follows.
    // Later elements are not tested here and depend on dis returning kFar for them.
    if (lis.empty() || DisTable<E>::Missing(lis.front())) return -1;
    float best = std::numeric_limits<float>::max();
    int result = -1;
    for (int i = 0; i < static_cast<int>(lis.size()); ++i) {
      const float d = dis(lis[i]);
      // The strict comparison keeps the earliest of equal distances: 3, 1, 1 gives index 1.
      // Infinity and NaN fail it, so a list with no finite distance leaves result at -1.
      if (d < best) {
        best = d;
        result = i;
      }
    }
    return result;
  }
}

// Returns a sorted copy, nearest first, or nullopt under the same conditions that make NearIdx
// give up early.
template <class E, class DisFn>
std::optional<std::vector<E>> SortByDistance(const std::vector<E>& l, DisFn dis) {
  if constexpr (!HasDistance<E>) {
    return std::nullopt;
  } else {
    if (l.empty() || DisTable<E>::Missing(l.front())) return std::nullopt;
    // Each distance is computed once and paired with its index, so the sort compares plain floats
    // and does not call dis again or move elements.
    std::vector<std::pair<float, int>> order;
    order.reserve(l.size());
    for (int i = 0; i < static_cast<int>(l.size()); ++i) order.emplace_back(dis(l[i]), i);
    // Stability keeps list order among equals: distances 5, 2, 2 become (2,1), (2,2), (5,0), so
    // the copy holds elements 1, 2, 0.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<E> sorted;
    sorted.reserve(l.size());
    for (const auto& [d, i] : order) sorted.push_back(l[i]);
    return sorted;
  }
}

}  // namespace crowdpull::near
