#pragma once
// The general text form of numbers (shortest text that reads back to the same value, '.' as the
// decimal point whatever the locale) and the matching lenient parsers.

#include <string>
#include <string_view>

namespace crowdpull {

std::string NumberText(float value);
std::string NumberText(double value);
std::string NumberText(int value);
// `value` with exactly `decimals` digits after the point; what rounds to zero has no sign.
std::string FixedText(float value, int decimals);

// Parse a whole text as a number; surrounding white space and a leading '+' are accepted.
// False (and `out` untouched) when the text is not such a number or is out of range.
bool ParseFloat(std::string_view text, float& out);
bool ParseInt(std::string_view text, int& out);

std::string_view TrimSpace(std::string_view text);

}  // namespace crowdpull
