#pragma once
// Child paths: an ordered list of child indices walked down from an object. As text, every run of
// decimal digits is one index and anything else separates them ("1 0", "1/0", "1-0" and "a1b0"
// are all [1, 0]).

#include <string>
#include <string_view>
#include <vector>

namespace crowdpull {

using ChildPath = std::vector<int>;

// The indices of a text path; raises an EngineError for a piece too large for a 32-bit integer.
ChildPath ParseChildPath(std::string_view text);
// "[1, 0]" for messages.
std::string ChildPathText(const ChildPath& path);

}  // namespace crowdpull
