#pragma once
// What the browser build's standard library (libc++ 13) lacks of C++20, given in its standard
// names so engine and game code read the same on every platform. The build includes this before
// every source file; on the desktop it is never seen. <coroutine> comes from std/ beside it.

#include <charconv>
#include <cmath>
#include <compare>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

namespace std {

// std::bit_cast: the same bits seen as another trivially copyable type of the same size.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) To bit_cast(const From& from)
noexcept {
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

namespace compat_detail {

// Shortest text that reads back as the same value (what to_chars without a format writes).
template <class F>
to_chars_result ShortestFloat(char* first, char* last, F value, int maxDigits) {
  char buffer[64];
  int n = 0;
  for (int digits = 1; digits <= maxDigits; ++digits) {
    n = std::snprintf(buffer, sizeof buffer, "%.*g", digits, double(value));
    if (F(std::strtod(buffer, nullptr)) == value) break;
  }
  if (n < 0 || n > last - first) return {last, errc::value_too_large};
  std::memcpy(first, buffer, size_t(n));
  return {first + n, errc{}};
}

template <class F>
to_chars_result FixedFloat(char* first, char* last, F value, int precision) {
  char buffer[512];
  const int n = std::snprintf(buffer, sizeof buffer, "%.*f", precision, double(value));
  if (n < 0 || n >= int(sizeof buffer) || n > last - first) return {last, errc::value_too_large};
  std::memcpy(first, buffer, size_t(n));
  return {first + n, errc{}};
}

// strtod on a bounded, locale-free copy; rejects what from_chars rejects (leading space, '+').
template <class F>
from_chars_result ParseFloat(const char* first, const char* last, F& value) {
  const size_t length = size_t(last - first);
  if (length == 0 || *first == ' ' || *first == '+' || *first == '\t') {
    return {first, errc::invalid_argument};
  }
  std::string text(first, length);
  char* end = nullptr;
  const double parsed = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  // Out of range only when the value does not round to a finite F (the largest float's shortest
  // text, 3.4028235e+38, lies a little above it and still reads back as it).
  const F rounded = F(parsed);
  if (std::isinf(rounded) && !std::isinf(parsed)) return {stop, errc::result_out_of_range};
  value = rounded;
  return {stop, errc{}};
}

}  // namespace compat_detail

inline to_chars_result to_chars(char* first, char* last, float value) {
  return compat_detail::ShortestFloat(first, last, value, 9);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
  return compat_detail::ShortestFloat(first, last, value, 17);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format, int precision) {
  return compat_detail::FixedFloat(first, last, value, precision);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format,
                                int precision) {
  return compat_detail::FixedFloat(first, last, value, precision);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
  return compat_detail::ParseFloat(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  return compat_detail::ParseFloat(first, last, value);
}

// Three-way comparison of vectors, element by element, then by length.
template <class T, class A>
auto operator<=>(const vector<T, A>& a, const vector<T, A>& b)
    -> decltype(declval<const T&>() <=> declval<const T&>()) {
  using Result = decltype(declval<const T&>() <=> declval<const T&>());
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    if (const Result c = a[i] <=> b[i]; c != 0) return c;
  }
  return Result(a.size() <=> b.size());
}

}  // namespace std
