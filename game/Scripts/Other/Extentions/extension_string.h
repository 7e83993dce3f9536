#pragma once
// ExtensionString: short-hands on texts. Indices and counts outside the text are clamped.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace crowdpull {

// `a` without its first idx and its last lastIdx characters.
std::string SubStrLast(std::string_view a, int idx, int lastIdx);
std::string SubStr(std::string_view a, int idx, int n);
std::string SubStr(std::string_view a, int idx);
// True when `arr` holds `a`.
bool Contains(std::string_view a, std::span<const std::string> arr);
std::string RmvWhiteSpace(std::string_view a);
std::vector<std::string> RgxSplit(std::string_view a, std::string_view pattern);
std::vector<std::string> RgxSplitWord(std::string_view a);
bool RgxIsMatch(std::string_view a, std::string_view pattern);
std::string RgxReplace(std::string_view a, std::string_view pattern, std::string_view replacement);
bool IsNullOrEmpty(const std::string* a);
bool IsNullOrEmpty(std::string_view a);
bool IsNullOrWhiteSpace(const std::string* a);
bool IsNullOrWhiteSpace(std::string_view a);
std::string RplStaWth(std::string_view a, std::string_view oldStr, std::string_view newStr);
std::string RplEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr);
std::string RplStaEndWth(std::string_view a, std::string_view oldStr, std::string_view newStr);

}  // namespace crowdpull
