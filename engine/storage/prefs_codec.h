#pragma once
// The text form of stored settings: one JSON object whose members are ints (JSON integers),
// floats (JSON numbers with a fraction or exponent) and texts (JSON strings). Reading keeps any
// other member (an array, object, bool, null, or a number the store cannot hold) as its exact
// text, reported by key, so that writing puts it back unchanged. No recursion: nesting deeper
// than kMaxJsonDepth makes the whole text unreadable.

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::prefs {

// A member the store cannot hold, kept as the JSON text it had in the file.
struct Foreign {
  std::string json;
  bool operator==(const Foreign&) const = default;
};

using Slot = std::variant<int, float, std::string, Foreign>;
using Values = std::map<std::string, Slot, std::less<>>;

// Reads `text` into `values` (replaced only on success) and lists in `problems` the members
// kept as Foreign. False, with `error`, when `text` is not one JSON object.
bool Parse(std::string_view text, Values& values, std::vector<std::string>& problems,
           std::string& error);

// The file form of `values`, one member per line, keys in order.
std::string Serialize(const Values& values);

// Shortest text that reads back as the same float, always with a fraction or an exponent.
std::string FormatFloat(float value);

}  // namespace engine::prefs
