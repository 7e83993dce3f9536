#pragma once
// Rgx: regular-expression patterns and wrappers (ECMAScript syntax).

#include <string>
#include <string_view>
#include <vector>

namespace crowdpull {

class Rgx {
 public:
  static inline const std::string Int = "[-+]?[0-9]+";
  static inline const std::string Float = "[-+]?[0-9]*\\.?[0-9]+";
  static inline const std::string EInFloat = "[-+]?[0-9]*\\.?[0-9]+([eE][-+]?[0-9]+)?";
  static inline const std::string HexColor = "#?(([0-9A-Fa-f]{6})|([0-9A-Fa-f]{8}))";

  // A malformed pattern raises an EngineError naming it.
  static bool IsMatch(std::string_view input, std::string_view pattern);
  static std::string Replace(std::string_view input, std::string_view pattern,
                             std::string_view replacement);
  // The pieces between matches; empty pieces are kept.
  static std::vector<std::string> Split(std::string_view input, std::string_view pattern);
};

}  // namespace crowdpull
