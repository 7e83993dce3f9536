/*
 * Scans JSON by moving a caller-owned byte position over the text, without building a tree.
 * SkipJsonValue is the main loop: it tracks open containers in a vector and hands keys and plain
 * values to the Scan helpers, which leave the position just past what they accepted or report
 * through Fail. ReadJsonString runs the same string scanner with an output, so checking and
 * decoding accept the same literals. A position passed in must not exceed the text's size.
 * QuoteJson, JsonDepthWithin and Excerpt work on whole texts and need no position.
 */
#include "engine/storage/json_scan.h"

#include <cstdint>
#include <vector>

#include "engine/core/utf8.h"

namespace engine {
namespace {

bool Fail(std::string& error, std::string_view text, size_t pos, std::string_view what) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < pos && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
          std::string(what);
  return false;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads four hex digits as one UTF-16 unit: 00e9 gives 0xE9. `pos` may be at most the text's size,
// or the unsigned subtraction would wrap. After a failure `unit` may hold a partial value.
bool ReadHex4(std::string_view text, size_t pos, uint32_t& unit) {
  if (text.size() - pos < 4) return false;
  unit = 0;
  for (size_t i = 0; i < 4; ++i) {
    const int h = HexValue(text[pos + i]);
    if (h < 0) return false;
    unit = unit * 16 + uint32_t(h);
  }
  return true;
}

// A string literal at `pos`; decoded into `out` when it is given.
bool ScanString(std::string_view text, size_t& pos, std::string* out, std::string& error) {
  const size_t start = pos;
  ++pos;  // the opening quote
  for (;;) {
    size_t run = pos;
    while (run < text.size() && text[run] != '"' && text[run] != '\\' &&
           static_cast<unsigned char>(text[run]) >= 0x20) {
      ++run;
    }
    const std::string_view bytes = text.substr(pos, run - pos);
    // A run stops at an ASCII byte or at the end of the text, and neither can fall inside a valid
    // multi-byte character, so checking run by run accepts the same literals as checking the
    // whole.
    if (!IsValidUtf8(bytes)) return Fail(error, text, pos, "a string that is not valid UTF-8");
    if (out) out->append(bytes);
    pos = run;
    if (pos >= text.size()) return Fail(error, text, start, "a string that never ends");
    const char c = text[pos];
    if (c == '"') {
      ++pos;
      return true;
    }
    if (c != '\\') return Fail(error, text, pos, "a control character inside a string");
    if (pos + 1 >= text.size()) return Fail(error, text, start, "a string that never ends");
    const char e = text[pos + 1];
    pos += 2;
    char plain = 0;
    switch (e) {
      case '"':
      case '\\':
      case '/':
        plain = e;
        break;
      case 'b':
        plain = '\b';
        break;
      case 'f':
        plain = '\f';
        break;
      case 'n':
        plain = '\n';
        break;
      case 'r':
        plain = '\r';
        break;
      case 't':
        plain = '\t';
        break;
      case 'u': {
        uint32_t unit = 0;
        if (!ReadHex4(text, pos, unit)) return Fail(error, text, pos - 2, "a bad \\u escape");
        pos += 4;
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
          return Fail(error, text, pos - 6, "a low surrogate escape without a high one");
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
          uint32_t low = 0;
          if (text.substr(pos, 2) != "\\u" || !ReadHex4(text, pos + 2, low) || low < 0xDC00 ||
              low > 0xDFFF) {
            return Fail(error, text, pos - 6, "a high surrogate escape without a low one");
          }
          pos += 6;
          unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        if (out) AppendUtf8(*out, unit);
        // Goes on with the outer loop, past the append of `plain`, which serves the one-byte
        // escapes.
        continue;
      }
      default:
        return Fail(error, text, pos - 2, "an unknown escape in a string");
    }
    if (out) *out += plain;
  }
}

bool ScanNumber(std::string_view text, size_t& pos, std::string& error) {
  const size_t start = pos;
  if (pos < text.size() && text[pos] == '-') ++pos;
  if (pos >= text.size() || !IsDigit(text[pos])) return Fail(error, text, start, "a bad number");
  // A leading zero ends the integer part: in 01 the scan succeeds just before the 1, and the
  // caller then finds a digit where a comma, a bracket or the end belongs.
  if (text[pos] == '0') {
    ++pos;
  } else {
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
  }
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    if (pos >= text.size() || !IsDigit(text[pos])) return Fail(error, text, start, "a bad number");
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
  }
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    if (pos >= text.size() || !IsDigit(text[pos])) return Fail(error, text, start, "a bad number");
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
  }
  return true;
}

// A string, number or literal (anything but an array or object) at `pos`.
bool ScanScalar(std::string_view text, size_t& pos, std::string& error) {
  if (pos >= text.size()) return Fail(error, text, pos, "the text ends where a value should be");
  const char c = text[pos];
  if (c == '"') return ScanString(text, pos, nullptr, error);
  if (c == '-' || IsDigit(c)) return ScanNumber(text, pos, error);
  // Only the prefix is compared, so nullx passes as null and the x is left for the caller to
  // judge.
  for (std::string_view literal : {"true", "false", "null"}) {
    if (text.substr(pos, literal.size()) == literal) {
      pos += literal.size();
      return true;
    }
  }
  return Fail(error, text, pos, "not a JSON value");
}

// A member name and its colon, with the whitespace around them.
bool ScanKey(std::string_view text, size_t& pos, std::string& error) {
  SkipJsonSpace(text, pos);
  if (pos >= text.size() || text[pos] != '"') return Fail(error, text, pos, "expected a key");
  if (!ScanString(text, pos, nullptr, error)) return false;
  SkipJsonSpace(text, pos);
  if (pos >= text.size() || text[pos] != ':') return Fail(error, text, pos, "expected ':'");
  ++pos;
  return true;
}

}  // namespace

void SkipJsonSpace(std::string_view text, size_t& pos) {
  while (pos < text.size() &&
         (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n' || text[pos] == '\r')) {
    ++pos;
  }
}

// Alternates between wanting a value and wanting what follows one. For {"a":[1]} it pushes '{' and
// scans the key, pushes '[', scans 1, then pops at ']' and at '}', and returns once the stack is
// empty. Text after the value is not looked at, so a caller that needs the whole text consumed
// must check that itself.
bool SkipJsonValue(std::string_view text, size_t& pos, std::string& error, int maxDepth) {
  std::vector<char> open;  // '{' or '[' for every container not closed yet
  bool wantValue = true;
  for (;;) {
    SkipJsonSpace(text, pos);
    if (wantValue) {
      // The end of the text reads as '\0', which matches no bracket and so reaches ScanScalar,
      // where the error is reported.
      const char c = pos < text.size() ? text[pos] : '\0';
      if (c == '{' || c == '[') {
        // Tested before the push, so with a limit of 64 the 64th open container is accepted and
        // the 65th refused, even if it is empty.
        if (int(open.size()) >= maxDepth) {
          return Fail(error, text, pos,
                      "arrays and objects nested deeper than " + std::to_string(maxDepth));
        }
        open.push_back(c);
        ++pos;
        SkipJsonSpace(text, pos);
        const char close = c == '{' ? '}' : ']';
        if (pos < text.size() && text[pos] == close) {
          ++pos;
          open.pop_back();
          wantValue = false;
          if (open.empty()) return true;
        } else if (c == '{' && !ScanKey(text, pos, error)) {
          return false;
        }
        continue;
      }
      if (!ScanScalar(text, pos, error)) return false;
      if (open.empty()) return true;  // `pos` stays just past the value
      wantValue = false;
      continue;
    }
    const char c = pos < text.size() ? text[pos] : '\0';
    // The stack cannot be empty here: each path that finishes the outermost value has already
    // returned.
    const char close = open.back() == '{' ? '}' : ']';
    if (c == ',') {
      ++pos;
      // A comma in an object must be followed by a key, which rejects {"a":1,}; in an array the
      // next round wants a value, which rejects [1,].
      if (open.back() == '{' && !ScanKey(text, pos, error)) return false;
      wantValue = true;
    } else if (c == close) {
      ++pos;
      open.pop_back();
      if (open.empty()) return true;
    } else {
      return Fail(error, text, pos, std::string("expected ',' or '") + close + "'");
    }
  }
}

bool ReadJsonString(std::string_view text, size_t& pos, std::string& out, std::string& error) {
  out.clear();
  if (pos >= text.size() || text[pos] != '"') return Fail(error, text, pos, "expected a string");
  return ScanString(text, pos, &out, error);
}

bool JsonDepthWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Stepping over the escaped character keeps \" from ending the string early.
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      // Both bracket kinds share one counter, and closers at depth zero are ignored so that stray
      // ones cannot make room for deeper nesting later.
      if (++depth > maxDepth) return false;
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    }
  }
  return true;
}

std::string QuoteJson(std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00";
          out += kHex[(c >> 4) & 0xF];
          out += kHex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

std::string Excerpt(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  // `text[cut]` is the first byte left out and exists because the text is longer than `maxBytes`.
  // With a limit of 2, the bytes 61 C3 A9 62 are cut back to 1, since A9 continues a character.
  // The size note is added on top of the limit.
  size_t cut = maxBytes;
  // Back off continuation bytes so the cut does not split a character.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "… (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace engine
