/*
 * Small text helpers: cutting, searching, stripping, and swapping a prefix or suffix. They take
 * views and return new strings, so the input is not changed. The cutting functions send their int
 * arguments through Clamp, which is why out-of-range values shorten the result instead of
 * throwing; the pattern functions only forward to Rgx.
 */
#include "game/Scripts/Other/Extentions/extension_string.h"

#include <algorithm>

#include "game/Scripts/Other/Extentions/rgx.h"

namespace crowdpull {
namespace {

// The negative test must precede the cast, since -1 as size_t would be huge and clamp to n instead
// of 0.
std::size_t Clamp(int i, std::size_t n) {
  return i < 0 ? 0 : std::min(static_cast<std::size_t>(i), n);
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

// "hello" with 1 and 2 gives from 1, to 3, hence "el". When the two cuts meet or cross, from < to
// fails and the result is empty; without that test to - from would wrap around.
std::string SubStrLast(std::string_view a, int idx, int lastIdx) {
  const std::size_t from = Clamp(idx, a.size());
  const std::size_t to = a.size() - Clamp(lastIdx, a.size());
  return from < to ? std::string(a.substr(from, to - from)) : std::string();
}
// n is clamped to what remains after from, so a negative n gives an empty string.
std::string SubStr(std::string_view a, int idx, int n) {
  const std::size_t from = Clamp(idx, a.size());
  return std::string(a.substr(from, Clamp(n, a.size() - from)));
}
std::string SubStr(std::string_view a, int idx) {
  return std::string(a.substr(Clamp(idx, a.size())));
}

bool Contains(std::string_view a, std::span<const std::string> arr) {
  return std::find(arr.begin(), arr.end(), a) != arr.end();
}

std::string RmvWhiteSpace(std::string_view a) {
  std::string out;
  for (char c : a)
    if (!IsSpace(c)) out.push_back(c);
  return out;
}

std::vector<std::string> RgxSplit(std::string_view a, std::string_view pattern) {
  return Rgx::Split(a, pattern);
}
std::vector<std::string> RgxSplitWord(std::string_view a) { return Rgx::Split(a, "\\W+"); }
bool RgxIsMatch(std::string_view a, std::string_view pattern) { return Rgx::IsMatch(a, pattern); }
std::string RgxReplace(std::string_view a, std::string_view pattern, std::string_view replacement) {
  return Rgx::Replace(a, pattern, replacement);
}

bool IsNullOrEmpty(const std::string* a) { return !a || a->empty(); }
bool IsNullOrEmpty(std::string_view a) { return a.empty(); }
bool IsNullOrWhiteSpace(const std::string* a) {
  return !a || IsNullOrWhiteSpace(std::string_view(*a));
}
// An empty text counts as white space, because all_of is true for an empty range.
bool IsNullOrWhiteSpace(std::string_view a) { return std::all_of(a.begin(), a.end(), IsSpace); }

// An empty oldStr matches every text, so newStr is then simply put in front.
std::string RplStaWth(std::string_view a, std::string_view oldStr, std::string_view newStr) {
  if (!a.starts_with(oldStr)) return std::string(a);
  return std::string(newStr) + std::string(a.substr(oldStr.size()));
}
std::string RplEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr) {
  if (!a.ends_with(oldStr)) return std::string(a);
  return std::string(a.substr(0, a.size() - oldStr.size())) + std::string(newStr);
}
// The end is tested on the result of the start replacement, so a text equal to oldStr is replaced
// once, unless the new text itself ends with oldStr.
std::string RplStaEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr) {
  return RplEndWth(RplStaWth(a, oldStr, newStr), oldStr, newStr);
}

}  // namespace crowdpull
