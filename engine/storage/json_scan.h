#pragma once
// Reading JSON that comes from outside the game (a settings file, a server's configuration, a
// script), with no recursion that the input can drive: values are checked with an explicit stack
// of bounded depth, so a file nested 100,000 deep is an error message, not a stack overflow.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Deepest nesting of arrays and objects the readers accept.
constexpr int kMaxJsonDepth = 64;

// Skips JSON whitespace from `pos`.
void SkipJsonSpace(std::string_view text, size_t& pos);

// Checks the one JSON value that starts at `pos` (after whitespace) and moves `pos` just past
// it. False, with `error` saying what and where, when it is malformed (the JSON grammar, strings
// of well-formed UTF-8 with paired surrogate escapes) or nests arrays and objects deeper than
// `maxDepth`.
bool SkipJsonValue(std::string_view text, size_t& pos, std::string& error,
                   int maxDepth = kMaxJsonDepth);

// Decodes the JSON string literal at `pos` (text[pos] must be '"') into `out` and moves `pos`
// past it. False, with `error`, when the literal is malformed.
bool ReadJsonString(std::string_view text, size_t& pos, std::string& out, std::string& error);

// Whether `text` nests arrays and objects at most `maxDepth` deep. A quick pre-check that only
// follows brackets outside strings: it says nothing about whether `text` is valid JSON.
bool JsonDepthWithin(std::string_view text, int maxDepth = kMaxJsonDepth);

// `text` as a JSON string literal ("a\"b"); bytes of 0x80 and above are copied as they are.
std::string QuoteJson(std::string_view text);

// At most `maxBytes` of `text` for a message, cut at a character boundary and marked with its
// full size when cut, so a 10 MB line never becomes a 10 MB log line.
std::string Excerpt(std::string_view text, size_t maxBytes = 80);

}  // namespace engine
