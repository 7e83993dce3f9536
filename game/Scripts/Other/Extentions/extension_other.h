/*
 * Null and default-value tests whose result depends only on the argument; IsDefault picks its
 * comparison at compile time from the members T has.
 */
#pragma once
// ExtensionOther: tests on any value.

#include <type_traits>

namespace crowdpull {

template <class T>
bool Null(const T* a) {
  return a == nullptr;
}
template <class T>
bool NotNull(const T* a) {
  return a != nullptr;
}
// True when `a` equals T's default value; vectors and colours compare every component exactly.
template <class T>
bool IsDefault(const T& a) {
  // The widest member set is tested first, since a type with x, y, z and w would also satisfy the
  // three-member test. There (0, 0, 0, 1) would count as default because w is ignored.
  if constexpr (requires {
                  a.x;
                  a.y;
                  a.z;
                  a.w;
                }) {
    return a.x == 0 && a.y == 0 && a.z == 0 && a.w == 0;
  } else if constexpr (requires {
                         a.x;
                         a.y;
                         a.z;
                       }) {
    return a.x == 0 && a.y == 0 && a.z == 0;
  } else if constexpr (requires {
                         a.x;
                         a.y;
                       }) {
    return a.x == 0 && a.y == 0;
  } else if constexpr (requires {
                         a.r;
                         a.g;
                         a.b;
                         a.a;
                       }) {
    return a.r == 0 && a.g == 0 && a.b == 0 && a.a == 0;
  } else {
    // T needs a default constructor and ==; an int compares with 0.
    return a == T{};
  }
}

}  // namespace crowdpull
