// UTF-8: checking, decoding and encoding text, for the stored files and the UI's text alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF): the text JSON files can carry.
bool IsValidUtf8(std::string_view text);

// Decodes UTF-8 into code points; malformed bytes become U+FFFD.
std::vector<uint32_t> DecodeUtf8(std::string_view text);

// Appends `codepoint` to `out` as UTF-8.
void AppendUtf8(std::string& out, uint32_t codepoint);

}  // namespace engine
