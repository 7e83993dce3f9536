/*
 * Converts between the text of the settings file and the typed map in memory. Parse first checks
 * the whole text with the JSON scanner, then walks the top-level members again and hands each raw
 * value to Reader, which picks int, float, text or Foreign. Results are collected in locals and
 * moved to the caller only at the end, so a failed parse leaves the caller's values and problems
 * untouched. Serialize is the way back, and FormatFloat keeps floats distinguishable from ints in
 * the file.
 */
#include "engine/storage/prefs_codec.h"

#include <charconv>
#include <cstdint>
#include <system_error>

#include "engine/storage/json_scan.h"

namespace engine::prefs {
namespace {

// Expects the first character of a checked value that is neither a string nor a number, so only t
// and f reach the default.
const char* KindOfOther(char first) {
  switch (first) {
    case '[':
      return "an array";
    case '{':
      return "an object";
    case 'n':
      return "null";
    default:
      return "a boolean";
  }
}

class Reader {
 public:
  Reader(Values& values, std::vector<std::string>& problems)
      : values_(values), problems_(problems) {}

  // `raw` must be one checked value with no space around it, because its first character decides
  // the kind. When a key occurs twice the later value replaces the earlier: {"a":1,"a":2} yields
  // 2.
  void Member(const std::string& key, std::string_view raw) {
    const char first = raw.front();
    if (first == '"') {
      std::string text, ignored;
      size_t pos = 0;
      ReadJsonString(raw, pos, text, ignored);  // checked already
      values_[key] = std::move(text);
    } else if (first == '-' || (first >= '0' && first <= '9')) {
      Number(key, raw);
    } else {
      Keep(key, raw, KindOfOther(first));
    }
  }

 private:
  void Number(const std::string& key, std::string_view raw) {
    const char* begin = raw.data();
    const char* end = raw.data() + raw.size();
    // The spelling decides the kind, not the amount: 7 is an int, while 7.0 and 7e0 are floats.
    if (raw.find_first_of(".eE") == std::string_view::npos) {
      // The wider type allows an exact range check: 2147483648 parses here and is then kept as
      // Foreign, and a number too long even for 64 bits fails in from_chars and ends the same way.
      std::int64_t wide = 0;
      const auto result = std::from_chars(begin, end, wide);
      if (result.ec != std::errc() || result.ptr != end || wide < INT32_MIN || wide > INT32_MAX) {
        Keep(key, raw, "an integer outside the 32-bit range");
      } else {
        values_[key] = static_cast<int>(wide);
      }
      return;
    }
    float value = 0.0f;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end) {
      Keep(key, raw, "a number outside the float range");
    } else {
      values_[key] = value;
    }
  }

  void Keep(const std::string& key, std::string_view raw, const char* what) {
    problems_.push_back("key " + QuoteJson(key) + " holds " + what +
                        ", which stored settings cannot hold; it reads as missing and is kept in "
                        "the file until the game sets or deletes it");
    // Copied, because `raw` only points into the text being parsed.
    values_[key] = Foreign{std::string(raw)};
  }

  Values& values_;
  std::vector<std::string>& problems_;
};

}  // namespace

bool Parse(std::string_view text, Values& values, std::vector<std::string>& problems,
           std::string& error) {
  Values read;
  std::vector<std::string> found;
  Reader reader(read, found);
  size_t pos = 0;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;  // a byte-order mark some editors add
  SkipJsonSpace(text, pos);
  if (pos >= text.size()) {
    error = "it is empty";
    return false;
  }
  if (text[pos] != '{') {
    const size_t start = pos;
    // Malformed text gets the scanner's message with its position; only a well-formed value of the
    // wrong kind gets the message below.
    if (!SkipJsonValue(text, pos, error)) return false;
    const char first = text[start];
    error = std::string("it holds ") +
            (first == '['   ? "an array"
             : first == '"' ? "a string"
                            : "a value") +
            ", not a JSON object";
    return false;
  }
  // Checked whole first, so a member is only taken from a text that reads to its end.
  size_t end = pos;
  if (!SkipJsonValue(text, end, error)) return false;
  size_t rest = end;
  SkipJsonSpace(text, rest);
  if (rest != text.size()) {
    error = "text after the object, at byte " + std::to_string(rest);
    return false;
  }
  ++pos;  // '{'
  SkipJsonSpace(text, pos);
  if (text[pos] == '}') {
    values = std::move(read);
    problems = std::move(found);
    return true;
  }
  // The results of the scanning calls can be ignored, since this text has already passed the full
  // check. A member also nests one level less than the object around it, so the depth limit cannot
  // trip here.
  for (;;) {
    std::string key;
    SkipJsonSpace(text, pos);
    ReadJsonString(text, pos, key, error);
    SkipJsonSpace(text, pos);
    ++pos;  // ':'
    SkipJsonSpace(text, pos);
    const size_t start = pos;
    SkipJsonValue(text, pos, error);
    reader.Member(key, text.substr(start, pos - start));
    SkipJsonSpace(text, pos);
    // After a checked member only '}' or ',' can follow, and the increment steps past either.
    if (text[pos++] == '}') break;  // else ','
  }
  error.clear();
  values = std::move(read);
  problems = std::move(found);
  return true;
}

std::string Serialize(const Values& values) {
  std::string out = "{";
  bool first = true;
  for (const auto& [key, slot] : values) {
    out += first ? "\n  " : ",\n  ";
    first = false;
    out += QuoteJson(key);
    out += ": ";
    if (const int* i = std::get_if<int>(&slot)) {
      out += std::to_string(*i);
    } else if (const float* f = std::get_if<float>(&slot)) {
      out += FormatFloat(*f);
    } else if (const std::string* s = std::get_if<std::string>(&slot)) {
      out += QuoteJson(*s);
    } else {
      // Written exactly as it was read, so a value the store cannot represent survives a save.
      out += std::get<Foreign>(slot).json;
    }
  }
  // With no entries the output is "{}" and a newline; otherwise the closing brace gets its own
  // line.
  out += first ? "}\n" : "\n}\n";
  return out;
}

std::string FormatFloat(float value) {
  char buffer[64];
  // Without a precision, to_chars gives the shortest text that reads back as the same float, such
  // as 0.1 for 0.1f, which fits easily in the buffer.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  // 1.0f comes out as 1 and would be read back as an int, so it becomes 1.0; 1e+30 already has an
  // exponent and stays.
  if (text.find_first_of(".eE") == std::string::npos) text += ".0";
  return text;
}

}  // namespace engine::prefs
