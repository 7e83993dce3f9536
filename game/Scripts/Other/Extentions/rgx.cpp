/*
 * Runs searches, replacements and splits on std::regex. Each call compiles its pattern anew
 * through Compile, which turns the library's error into an EngineError.
 */
#include "game/Scripts/Other/Extentions/rgx.h"

#include <regex>

#include "engine/core/error.h"

namespace crowdpull {
namespace {

std::regex Compile(std::string_view pattern) {
  try {
    return std::regex(pattern.begin(), pattern.end());
  } catch (const std::regex_error& e) {
    throw engine::EngineError("bad regular expression \"" + std::string(pattern) +
                              "\": " + e.what());
  }
}

}  // namespace

// Searches, so a match anywhere in the input is enough; a pattern for the whole text needs ^ and
// $.
bool Rgx::IsMatch(std::string_view input, std::string_view pattern) {
  return std::regex_search(input.begin(), input.end(), Compile(pattern));
}

// The replacement uses the library's format marks: $1 inserts the first group, $& the whole match.
std::string Rgx::Replace(std::string_view input, std::string_view pattern,
                         std::string_view replacement) {
  return std::regex_replace(std::string(input), Compile(pattern), std::string(replacement));
}

// Splitting "a,,b" at "," gives "a", "" and "b". begin marks the end of the last separator.
std::vector<std::string> Rgx::Split(std::string_view input, std::string_view pattern) {
  const std::regex re = Compile(pattern);
  std::vector<std::string> pieces;
  auto begin = input.begin();
  for (std::cregex_iterator it(input.data(), input.data() + input.size(), re), end; it != end;
       ++it) {
    const auto& m = *it;
    if (m.length(0) == 0) continue;  // an empty match separates nothing
    pieces.emplace_back(begin, input.begin() + m.position(0));
    begin = input.begin() + m.position(0) + m.length(0);
  }
  // The tail is added even when empty, so an input without a match comes back as one piece.
  pieces.emplace_back(begin, input.end());
  return pieces;
}

}  // namespace crowdpull
