#pragma once
// ExtensionList (on std::vector, the game's lists) and ExtensionArray (on std::array, fixed-size
// arrays): the same operations. The array forms convert to a list, apply the list form and
// convert back to a new array (or, where the size can change, return a list). Element access out
// of range, or on an empty collection, raises an EngineError.
//
// Text collections may hold "none" as an empty std::optional or a null const char*.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "game/Scripts/Other/Extentions/extension_string.h"
#include "game/frame/extension_type_cast.h"
#include "game/math/m.h"

namespace crowdpull {

namespace list_detail {
inline bool NoneOrEmpty(const std::string& s) { return s.empty(); }
inline bool NoneOrEmpty(const std::optional<std::string>& s) { return !s || s->empty(); }
inline bool NoneOrEmpty(const char* s) { return !s || !*s; }
inline std::string TextOf(const std::string& s) { return s; }
inline std::string TextOf(const std::optional<std::string>& s) { return s.value_or(""); }
inline std::string TextOf(const char* s) { return s ? s : ""; }
template <class T>
const T& At(const std::vector<T>& a, long long i, const char* operation) {
  if (i < 0 || i >= static_cast<long long>(a.size()))
    throw engine::EngineError(std::string(operation) + ": index " + std::to_string(i) +
                              " outside a collection of " + std::to_string(a.size()));
  return a[static_cast<std::size_t>(i)];
}
}  // namespace list_detail

// --- Lists ---------------------------------------------------------------------------------------
template <class T>
bool IsEmpty(const std::vector<T>& a) {
  return a.empty();
}
template <class T>
std::vector<T> Cln(const std::vector<T>& a) {
  return a;
}
// The element at idx wrapped into 0 … count - 1 (-1 is the last).
template <class T>
const T& RepIdx(const std::vector<T>& a, int idx) {
  if (a.empty()) throw engine::EngineError("RepIdx on an empty collection");
  return a[static_cast<std::size_t>(M::RepIdx(idx, static_cast<int>(a.size())))];
}
// The element idx places before the last.
template <class T>
const T& Last(const std::vector<T>& a, int idx = 0) {
  return list_detail::At(a, static_cast<long long>(a.size()) - 1 - idx, "Last");
}
template <class T>
void Print(const std::vector<T>& a, std::string_view separator = ", ") {
  Debug::Log(ExtensionTypeCast::Str(a, separator));
}
template <class T, class F>
auto TypeCast(const std::vector<T>& a, F func) {
  std::vector<std::decay_t<std::invoke_result_t<F, const T&>>> out;
  out.reserve(a.size());
  for (const T& e : a) out.push_back(func(e));
  return out;
}
// Every element converted to the pointer type U (a checked reference conversion): null stays
// null, an element of another type raises an EngineError.
template <class U, class T>
requires std::is_pointer_v<U> && std::is_pointer_v<T> std::vector<U> TypeCast(
    const std::vector<T>& a) {
  std::vector<U> out;
  out.reserve(a.size());
  for (T e : a) {
    if (!e) {
      out.push_back(nullptr);
      continue;
    }
    U u = dynamic_cast<U>(e);
    if (!u) throw engine::EngineError("TypeCast: an element is not of the requested type");
    out.push_back(u);
  }
  return out;
}
// Appends the elements of `add` to `a` itself and returns it.
template <class T, class C>
std::vector<T>& Add(std::vector<T>& a, const C& add) {
  a.insert(a.end(), std::begin(add), std::end(add));
  return a;
}
// func applied to every text that is neither none nor empty.
template <class T, class F>
auto Parse(const std::vector<T>& a, F func) {
  std::vector<std::decay_t<std::invoke_result_t<F, std::string>>> out;
  for (const T& e : a)
    if (!list_detail::NoneOrEmpty(e)) out.push_back(func(list_detail::TextOf(e)));
  return out;
}
template <class T>
std::vector<std::string> RmvNull(const std::vector<T>& a) {
  return Parse(a, [](std::string s) { return s; });
}
// The texts that are neither none nor empty, with their white space removed.
template <class T>
std::vector<std::string> RmvSpc(const std::vector<T>& a) {
  return Parse(a, [](const std::string& s) { return RmvWhiteSpace(s); });
}
template <class T>
std::string RmvSpcStr(const std::vector<T>& a, std::string_view separator = ", ") {
  return ExtensionTypeCast::Str(RmvSpc(a), separator);
}

// --- Arrays --------------------------------------------------------------------------------------
template <class T, std::size_t N>
bool IsEmpty(const std::array<T, N>&) {
  return N == 0;
}
template <class T, std::size_t N>
std::array<T, N> Cln(const std::array<T, N>& a) {
  return a;
}
template <class T, std::size_t N>
T RepIdx(const std::array<T, N>& a, int idx) {
  return RepIdx(ExtensionTypeCast::Lis(a), idx);
}
template <class T, std::size_t N>
T Last(const std::array<T, N>& a, int idx = 0) {
  return Last(ExtensionTypeCast::Lis(a), idx);
}
template <class T, std::size_t N>
void Print(const std::array<T, N>& a, std::string_view separator = ", ") {
  Print(ExtensionTypeCast::Lis(a), separator);
}
template <class T, std::size_t N, class F>
auto TypeCast(const std::array<T, N>& a, F func) {
  std::array<std::decay_t<std::invoke_result_t<F, const T&>>, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = func(a[i]);
  return out;
}
// A new collection of a's elements followed by add's.
template <class T, std::size_t N, class C>
std::vector<T> Add(const std::array<T, N>& a, const C& add) {
  std::vector<T> list = ExtensionTypeCast::Lis(a);
  return Add(list, add);
}
template <class T, std::size_t N, class F>
auto Parse(const std::array<T, N>& a, F func) {
  return Parse(ExtensionTypeCast::Lis(a), func);
}
template <class T, std::size_t N>
std::vector<std::string> RmvNull(const std::array<T, N>& a) {
  return RmvNull(ExtensionTypeCast::Lis(a));
}
template <class T, std::size_t N>
std::vector<std::string> RmvSpc(const std::array<T, N>& a) {
  return RmvSpc(ExtensionTypeCast::Lis(a));
}
template <class T, std::size_t N>
std::string RmvSpcStr(const std::array<T, N>& a, std::string_view separator = ", ") {
  return RmvSpcStr(ExtensionTypeCast::Lis(a), separator);
}

}  // namespace crowdpull
