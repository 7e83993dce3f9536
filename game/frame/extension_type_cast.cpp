/*
 * Turns saved values, vectors, colours and numbers into one another and into text and back.
 * Writing goes through Join or a fixed colour layout. Reading runs the other way: DropWrapping
 * strips the brackets, SplitCommas cuts the rest, and ReadComponents parses each part for the Try
 * functions. Those report success, while the plain text overloads call them, ignore the report and
 * return whatever was filled in. Hexadecimal colours take a separate route through ParseHtmlColor.
 * Apart from one constant pattern in HexCol, nothing is kept between calls.
 */
#include "game/frame/extension_type_cast.h"

#include <cmath>
#include <cstdio>
#include <regex>

#include "game/frame/extension_data.h"

namespace crowdpull {
namespace {

using TC = ExtensionTypeCast;

// Splits at every comma; an empty part still counts.
std::vector<std::string_view> SplitCommas(std::string_view text) {
  // The parts are views into the caller's text, so they must not outlive it. "1,,2" gives three
  // parts, and an empty text gives one empty part rather than none.
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    // The blank that Join writes after a comma stays at the front of the next part: "1, 2" gives
    // "1" and " 2". The number parsers must accept it for Str output to read back.
    parts.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

// Strips the wrapping only when both ends are present: "(1, 2)" becomes "1, 2", but "(1, 2" is
// returned unchanged, bracket included. The size test guarantees that both removals fit.
std::string_view DropWrapping(std::string_view text, std::string_view open) {
  if (text.size() >= open.size() + 1 && text.starts_with(open) && text.ends_with(')')) {
    text.remove_prefix(open.size());
    text.remove_suffix(1);
  }
  return text;
}

// Reads up to N components of type T from the text's comma parts; true when the text had N
// readable parts (or more).
template <class T, std::size_t N>
bool ReadComponents(std::string_view text, std::string_view open, std::array<T, N>& out) {
  // Callers pass an uninitialised array, and the loop below skips missing and unreadable parts, so
  // the zeros have to be in place first.
  out.fill(T{});
  const auto parts = SplitCommas(DropWrapping(text, open));
  // Extra parts do not count as failure: three parts read into two components still give true.
  bool ok = parts.size() >= N;
  for (std::size_t i = 0; i < N && i < parts.size(); ++i) {
    T value{};
    bool read;
    if constexpr (std::is_same_v<T, int>) {
      read = ParseInt(parts[i], value);
    } else {
      read = ParseFloat(parts[i], value);
    }
    // A failed read leaves the zero in place whatever the parser did to `value`. The loop goes on,
    // so with an unreadable second part the third is still stored at its own index.
    if (read) out[i] = value;
    ok = ok && read;
  }
  return ok;
}

// Writes "1" and "2" as "(1, 2)", the form DropWrapping and SplitCommas take apart again. An empty
// list gives "()".
std::string Join(std::initializer_list<std::string> parts) {
  std::string out = "(";
  bool first = true;
  for (const auto& p : parts) {
    if (!first) out += ", ";
    first = false;
    out += p;
  }
  return out + ")";
}

// The cast drops the fraction, so 2.7 gives 2 and -2.7 gives -2. The value must fit an int, since
// the language defines no result outside that range.
int Trunc(float f) { return static_cast<int>(f); }

// Returns -1 for a character that is no hex digit. ParseHtmlColor tests every character for this
// before it does arithmetic with the digits.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// An HTML colour: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
bool ParseHtmlColor(std::string_view text, Color& out) {
  if (text.empty() || text.front() != '#') return false;
  text.remove_prefix(1);
  const std::size_t n = text.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return false;
  for (char c : text)
    if (HexDigit(c) < 0) return false;
  // Alpha starts at 255, so the three- and six-digit forms come out opaque.
  std::array<int, 4> bytes{0, 0, 0, 255};
  if (n <= 4) {
    // Multiplying by 17 repeats the digit: 8 becomes 136, the same as "88", and F becomes 255.
    for (std::size_t i = 0; i < n; ++i) bytes[i] = HexDigit(text[i]) * 17;
  } else {
    // Two digits make one channel: "80" is 8 * 16 + 0 = 128. Six digits fill three channels and
    // leave alpha alone.
    for (std::size_t i = 0; i < n / 2; ++i)
      bytes[i] = HexDigit(text[2 * i]) * 16 + HexDigit(text[2 * i + 1]);
  }
  out = Color32(uint8_t(bytes[0]), uint8_t(bytes[1]), uint8_t(bytes[2]), uint8_t(bytes[3]));
  return true;
}

}  // namespace

// --- Readers ----------------------------------------------------------------------------------
bool TC::B(Data key) { return ExtensionData::Get<bool>(key); }
// The parameter type picks the source: a Data key reads storage, while the text overload of the
// same name parses its argument.
int TC::I(Data key) { return ExtensionData::Get<int>(key); }
float TC::F(Data key) { return ExtensionData::Get<float>(key); }
std::string TC::Str(Data key) { return ExtensionData::Get<std::string>(key); }
Vector2 TC::V2(Data key) { return ExtensionData::Get<Vector2>(key); }
Vector2Int TC::V2I(Data key) { return ExtensionData::Get<Vector2Int>(key); }
Vector3 TC::V3(Data key) { return ExtensionData::Get<Vector3>(key); }
Vector3Int TC::V3I(Data key) { return ExtensionData::Get<Vector3Int>(key); }
Vector4 TC::V4(Data key) { return ExtensionData::Get<Vector4>(key); }
Color TC::Col(Data key) { return ExtensionData::Get<Color>(key); }

// --- 2-D vector -------------------------------------------------------------------------------
std::string TC::Str(Vector2 a) { return Join({NumberText(a.x), NumberText(a.y)}); }
Vector2 TC::V2I(Vector2 a) { return {float(Trunc(a.x)), float(Trunc(a.y))}; }
Vector3 TC::V3(Vector2 a) { return {a.x, a.y, 0}; }
Vector3Int TC::V3I(Vector2 a) { return {Trunc(a.x), Trunc(a.y), 0}; }
Vector4 TC::V4(Vector2 a) { return {a.x, a.y, 0, 0}; }
// --- 2-D integer vector -----------------------------------------------------------------------
std::string TC::Str(Vector2Int a) { return Join({NumberText(a.x), NumberText(a.y)}); }
Vector2 TC::V2(Vector2Int a) { return {float(a.x), float(a.y)}; }
Vector3 TC::V3(Vector2Int a) { return {float(a.x), float(a.y), 0}; }
Vector3Int TC::V3I(Vector2Int a) { return {a.x, a.y, 0}; }
Vector4 TC::V4(Vector2Int a) { return {float(a.x), float(a.y), 0, 0}; }
// --- 3-D vector -------------------------------------------------------------------------------
std::string TC::Str(const Vector3& a) {
  return Join({NumberText(a.x), NumberText(a.y), NumberText(a.z)});
}
Vector2 TC::V2(const Vector3& a) { return {a.x, a.y}; }
Vector2Int TC::V2I(const Vector3& a) { return {Trunc(a.x), Trunc(a.y)}; }
Vector3Int TC::V3I(const Vector3& a) { return {Trunc(a.x), Trunc(a.y), Trunc(a.z)}; }
Vector4 TC::V4(const Vector3& a) { return {a.x, a.y, a.z, 0}; }
// --- 3-D integer vector -----------------------------------------------------------------------
std::string TC::Str(const Vector3Int& a) {
  return Join({NumberText(a.x), NumberText(a.y), NumberText(a.z)});
}
Vector2 TC::V2(const Vector3Int& a) { return {float(a.x), float(a.y)}; }
Vector2Int TC::V2I(const Vector3Int& a) { return {a.x, a.y}; }
Vector3 TC::V3(const Vector3Int& a) { return {float(a.x), float(a.y), float(a.z)}; }
Vector4 TC::V4(const Vector3Int& a) { return {float(a.x), float(a.y), float(a.z), 0}; }
// --- 4-D vector -------------------------------------------------------------------------------
std::string TC::Str(const Vector4& a) {
  return Join({NumberText(a.x), NumberText(a.y), NumberText(a.z), NumberText(a.w)});
}
Vector2 TC::V2(const Vector4& a) { return {a.x, a.y}; }
Vector2Int TC::V2I(const Vector4& a) { return {Trunc(a.x), Trunc(a.y)}; }
Vector3 TC::V3(const Vector4& a) { return {a.x, a.y, a.z}; }
Vector3Int TC::V3I(const Vector4& a) { return {Trunc(a.x), Trunc(a.y), Trunc(a.z)}; }
// Components map in order, x to r through w to a, with no scaling or clamping here.
Color TC::Col(const Vector4& a) { return {a.x, a.y, a.z, a.w}; }
// --- Colour -----------------------------------------------------------------------------------
std::string TC::Str(const Color& a) {
  // The "RGBA(" opening must stay the same as the one TryCol strips. Three decimals make the round
  // trip lossy: 0.12345 is written as 0.123.
  return "RGBA(" + FixedText(a.r, 3) + ", " + FixedText(a.g, 3) + ", " + FixedText(a.b, 3) + ", " +
         FixedText(a.a, 3) + ")";
}
std::string TC::HexStr(const Color& a, bool isA, bool isSharp) {
  // Going through Color32 gives whole byte channels for the hex format. Each prints as two digits,
  // so 5 becomes "05", and the longest text, eight digits and the terminator, fits the buffer.
  const Color32 c(a);
  char buf[16];
  if (isA)
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
  else
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", c.r, c.g, c.b);
  return (isSharp ? "#" : "") + std::string(buf);
}
Vector4 TC::V4(const Color& a) { return {a.r, a.g, a.b, a.a}; }

// --- Transform --------------------------------------------------------------------------------
crowdpull::Tf TC::Tf(const Transform& a, Space spc) {
  // The return type is qualified because inside this class plain Tf names the method. Any space
  // other than World takes the local values.
  if (spc == Space::World) return crowdpull::Tf(a.position(), a.rotation(), a.lossyScale());
  return crowdpull::Tf(a.localPosition(), a.localRotation(), a.localScale());
}

// --- Text -------------------------------------------------------------------------------------
bool TC::TryV2(std::string_view a, Vector2& out) {
  // The array's length tells ReadComponents how many parts to require. `out` is assigned even on
  // failure, which the lenient overloads below depend on.
  std::array<float, 2> c;
  const bool ok = ReadComponents(a, "(", c);
  out = {c[0], c[1]};
  return ok;
}
bool TC::TryV2I(std::string_view a, Vector2Int& out) {
  std::array<int, 2> c;
  const bool ok = ReadComponents(a, "(", c);
  out = {c[0], c[1]};
  return ok;
}
bool TC::TryV3(std::string_view a, Vector3& out) {
  std::array<float, 3> c;
  const bool ok = ReadComponents(a, "(", c);
  out = {c[0], c[1], c[2]};
  return ok;
}
bool TC::TryV3I(std::string_view a, Vector3Int& out) {
  std::array<int, 3> c;
  const bool ok = ReadComponents(a, "(", c);
  out = {c[0], c[1], c[2]};
  return ok;
}
bool TC::TryV4(std::string_view a, Vector4& out) {
  std::array<float, 4> c;
  const bool ok = ReadComponents(a, "(", c);
  out = {c[0], c[1], c[2], c[3]};
  return ok;
}
bool TC::TryCol(std::string_view a, Color& out) {
  std::array<float, 4> c;
  // Only the "RGBA(" wrapping is stripped here. A plain "(1, 0, 0, 1)" keeps its brackets, which
  // end up in the first and last parts.
  const bool ok = ReadComponents(a, "RGBA(", c);
  out = {c[0], c[1], c[2], c[3]};
  return ok;
}

Vector2 TC::V2(std::string_view a) {
  Vector2 v;
  // The result can be ignored because TryV2 assigns `v` in every case; the other text overloads
  // work the same way.
  TryV2(a, v);
  return v;
}
Vector2Int TC::V2I(std::string_view a) {
  Vector2Int v;
  TryV2I(a, v);
  return v;
}
Vector3 TC::V3(std::string_view a) {
  Vector3 v;
  TryV3(a, v);
  return v;
}
Vector3Int TC::V3I(std::string_view a) {
  Vector3Int v;
  TryV3I(a, v);
  return v;
}
Vector4 TC::V4(std::string_view a) {
  Vector4 v;
  TryV4(a, v);
  return v;
}
Color TC::Col(std::string_view a) {
  Color c;
  TryCol(a, c);
  return c;
}

Color TC::HexCol(std::string_view a) {
  // Built on the first call and reused, since compiling a regex is costly.
  static const std::regex pattern("#?(([0-9A-Fa-f]{6})|([0-9A-Fa-f]{8}))");
  std::string upper(a);
  for (char& ch : upper)
    if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
  // The search accepts a match anywhere in the text, so it is only a first filter. It turns away
  // "#FFF", which ParseHtmlColor alone would accept, but lets seven digits through for the length
  // test there to reject.
  if (!std::regex_search(upper, pattern)) return Color(0, 0, 0, 0);
  // ParseHtmlColor insists on the '#', so it is added when absent: "FF8000" becomes "#FF8000" and
  // gives channels 255, 128, 0 and 255.
  const std::string html = a.starts_with('#') ? std::string(a) : "#" + std::string(a);
  Color c;
  if (!ParseHtmlColor(html, c)) return Color(0, 0, 0, 0);
  return c;
}

int TC::I(std::string_view a) {
  int v = 0;
  // The explicit 0 makes the failure result independent of what ParseInt leaves in `v`.
  return ParseInt(a, v) ? v : 0;
}
float TC::F(std::string_view a) {
  float v = 0;
  return ParseFloat(a, v) ? v : 0.0f;
}

}  // namespace crowdpull
