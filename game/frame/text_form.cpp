/*
 * Converts numbers to text and back with std::to_chars and std::from_chars. The NumberText
 * overloads share one template, which FixedText also uses when its buffer is too small. Both
 * parsers first let Prepare narrow the view, then store a result only once the whole text has been
 * read.
 */
#include "game/frame/text_form.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace crowdpull {
namespace {

template <class T>
std::string ShortestText(T value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Drops surrounding white space and a single leading '+' (kept off "+-1").
bool Prepare(std::string_view& text) {
  text = TrimSpace(text);
  if (!text.empty() && text.front() == '+') {
    // std::from_chars refuses a leading '+', so it is removed here.
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) return false;
  }
  return !text.empty();
}

}  // namespace

std::string_view TrimSpace(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string NumberText(float value) { return ShortestText(value); }
std::string NumberText(double value) { return ShortestText(value); }
std::string NumberText(int value) { return ShortestText(value); }

std::string FixedText(float value, int decimals) {
  // For the largest float, the sign, 39 digits and the point leave room for 87 decimals; beyond
  // that to_chars fails and the shortest form is returned.
  char buf[128];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  if (ec != std::errc()) return ShortestText(value);
  // -0 and negatives too small to show read "0.000", not "-0.000".
  if (buf[0] == '-' && std::all_of(buf + 1, end, [](char c) { return c == '0' || c == '.'; }))
    return std::string(buf + 1, end);
  return std::string(buf, end);
}

bool ParseFloat(std::string_view text, float& out) {
  if (!Prepare(text)) return false;
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12px" fails because reading stops at 'p', before the end; "inf" and "nan" do parse.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

bool ParseInt(std::string_view text, int& out) {
  if (!Prepare(text)) return false;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "3.0" and "1e3" fail here, since integer reading stops at the first non-digit.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

}  // namespace crowdpull
