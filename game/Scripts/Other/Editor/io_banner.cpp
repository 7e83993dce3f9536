// IO::GetComment: text as block letters for a banner comment.

#include "game/Scripts/Other/Editor/io.h"

#include "engine/core/utf8.h"

namespace crowdpull {
namespace {

constexpr size_t kGlyphWidth = 6;

// UTF-8 to code points; a byte that starts no valid sequence stands for itself.
std::u32string Decode(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = i + extra < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + k]);
      ok = (cc & 0xC0) == 0x80;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out += ok ? cp : char32_t(c);
    i += ok ? extra + 1 : 1;
  }
  return out;
}

void Append(std::u32string_view glyphRow, std::string& out) {
  for (char32_t cp : glyphRow) engine::AppendUtf8(out, uint32_t(cp));
}

}  // namespace

std::string IO::GetComment(std::string_view str, int tabSize) {
  const std::u32string text = Decode(str);
  // The marks of Ё and Й need the top row; other texts start below it.
  const bool marks = text.find_first_of(U"ЁЙ") != std::u32string::npos;
  const std::u32string blank(kGlyphWidth, U' ');
  std::string out;
  size_t from = 0;
  for (;;) {
    const size_t end = text.find(U'\n', from);
    const std::u32string_view line = std::u32string_view(text).substr(
        from, end == std::u32string::npos ? std::u32string::npos : end - from);
    for (size_t row = marks ? 0 : 1; row < charDataArr.size(); ++row) {
      out += "\n\t// ";
      size_t glyphs = 0;  // glyph positions written on this row
      for (char32_t c : line) {
        if (c == U'\t') {
          if (tabSize <= 0) continue;
          const size_t tab = size_t(tabSize);
          for (size_t stop = (glyphs / tab + 1) * tab; glyphs < stop; ++glyphs) Append(blank, out);
          continue;
        }
        const size_t k = charDataStr.find(c);
        if (k == std::u32string::npos) continue;
        Append(std::u32string_view(charDataArr[row]).substr(k * kGlyphWidth, kGlyphWidth), out);
        ++glyphs;
      }
    }
    if (end == std::u32string::npos) break;
    from = end + 1;
  }
  return out;
}

}  // namespace crowdpull
