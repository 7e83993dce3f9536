/*
 * Text passes through three stages: Parse reads rich-text tags into a flat list of styled code
 * points, BreakLines places them on lines with a pen, and LayoutText truncates, aligns and emits
 * quads. Placed glyphs refer back to the styled characters by index, so both lists must come from
 * the same call. Shaper converts between canvas units, used for positions, and the whole pixel
 * sizes at which fonts are asked for glyphs. Measuring takes the same path without a mesh.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

struct StyledChar {
  uint32_t cp;
  int size;
  bool bold;
  std::optional<Color> color;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> ParseColor(std::string_view v) {
  if (!v.empty() && (v.front() == '"' || v.front() == '\'') && v.size() >= 2 &&
      v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  if (!v.empty() && v[0] == '#') {
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8 && v.size() != 3 && v.size() != 4) return std::nullopt;
    std::vector<int> digits;
    for (char c : v) {
      const int d = HexDigit(c);
      if (d < 0) return std::nullopt;
      digits.push_back(d);
    }
    float ch[4] = {1, 1, 1, 1};
    if (v.size() <= 4) {
      // Multiplying by 17 repeats the digit, d * 16 + d, so f becomes 255 and 8 becomes 136, the
      // same as 88 in the long form.
      for (size_t i = 0; i < v.size(); ++i) ch[i] = digits[i] * 17 / 255.0f;
    } else {
      for (size_t i = 0; i < v.size() / 2; ++i)
        ch[i] = (digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
    }
    return Color(ch[0], ch[1], ch[2], ch[3]);
  }
  static const std::pair<const char*, Color> kNames[] = {
      {"black", Color::black()},      {"blue", Color::blue()},
      {"cyan", Color::cyan()},        {"green", Color(0, 0.5f, 0)},
      {"grey", Color::gray()},        {"gray", Color::gray()},
      {"lime", Color::green()},       {"magenta", Color::magenta()},
      {"orange", Color(1, 0.65f, 0)}, {"purple", Color(0.5f, 0, 0.5f)},
      {"red", Color::red()},          {"white", Color::white()},
      {"yellow", Color(1, 1, 0)},     {"brown", Color(0.65f, 0.16f, 0.16f)},
  };
  for (const auto& [name, color] : kNames)
    if (v == name) return color;
  return std::nullopt;
}

// Splits text into styled characters, reading tags when rich text is on.
std::vector<StyledChar> Parse(std::string_view text, const TextSettings& s) {
  std::vector<StyledChar> out;
  // The bottom entry is the label's size and is never popped, so sizes.back() is valid throughout.
  std::vector<int> sizes{s.fontSize};
  std::vector<Color> colors;
  int boldDepth = s.fontStyle == FontStyle::Bold ? 1 : 0;
  size_t i = 0;
  // Stamps the chunk with the style at the moment of the call, so text before a tag has to be
  // emitted before the tag changes that style.
  auto emit = [&](std::string_view chunk) {
    for (uint32_t cp : DecodeUtf8(chunk))
      out.push_back({cp, sizes.back(), boldDepth > 0,
                     colors.empty() ? std::nullopt : std::optional<Color>(colors.back())});
  };
  while (i < text.size()) {
    const size_t lt = s.richText ? text.find('<', i) : std::string_view::npos;
    if (lt == std::string_view::npos) {
      emit(text.substr(i));
      break;
    }
    emit(text.substr(i, lt - i));
    const size_t gt = text.find('>', lt);
    if (gt == std::string_view::npos) {
      emit(text.substr(lt));
      break;
    }
    const std::string_view tag = text.substr(lt + 1, gt - lt - 1);
    bool ok = true;
    if (tag == "b") {
      ++boldDepth;
    } else if (tag == "/b") {
      // A Bold label starts at depth 1 and a closing tag cannot take it lower; an unmatched one is
      // shown as text.
      ok = boldDepth > (s.fontStyle == FontStyle::Bold ? 1 : 0);
      if (ok) --boldDepth;
    } else if (tag == "i" || tag == "/i") {
    } else if (tag.substr(0, 6) == "color=") {
      auto c = ParseColor(tag.substr(6));
      ok = c.has_value();
      if (ok) colors.push_back(*c);
    } else if (tag == "/color") {
      ok = !colors.empty();
      if (ok) colors.pop_back();
    } else if (tag.substr(0, 5) == "size=") {
      const std::string v(tag.substr(5));
      char* end = nullptr;
      const long n = std::strtol(v.c_str(), &end, 10);
      // The whole value must be a number from 1 to 1000: 12px leaves px unread and is refused.
      ok = !v.empty() && end && *end == 0 && n > 0 && n <= 1000;
      if (ok) sizes.push_back(int(n));
    } else if (tag == "/size") {
      ok = sizes.size() > 1;
      if (ok) sizes.pop_back();
    } else {
      ok = false;
    }
    if (ok) {
      i = gt + 1;
    } else {
      // Only the opening bracket becomes text and scanning resumes right behind it, so a valid tag
      // that starts inside the rejected stretch is still recognised.
      emit(text.substr(lt, 1));
      i = lt + 1;
    }
  }
  return out;
}

struct Placed {
  size_t index;  // into the styled characters
  float x;       // pen position, canvas units from the line start
};

struct Line {
  std::vector<Placed> glyphs;
  float width = 0;  // without trailing blanks
  float ascent = 0, descent = 0, height = 0;
};

struct Shaper {
  const TextSettings& s;
  std::shared_ptr<Font> regular, bold;
  bool fauxBold = false;

  // A custom font serves for both weights, so its bold has to be faked; so does the default bold
  // when it is built in.
  explicit Shaper(const TextSettings& settings) : s(settings) {
    regular = s.font ? s.font : Font::Default();
    const bool isDefault = regular == Font::Default();
    bold = isDefault ? Font::Default(FontStyle::Bold) : regular;
    fauxBold = !isDefault || bold->isBuiltIn();
  }
  Font& FontFor(const StyledChar& c) const { return c.bold ? *bold : *regular; }
  // At least one pixel, which keeps Unit from dividing by zero. Size 13 at scale 1.5 is 19.5 and
  // is rasterised at 20; Unit is then 13 / 20 = 0.65, so the rounding does not change the size on
  // the canvas.
  int Pixels(int size) const { return std::max(1, int(std::lround(size * s.pixelScale))); }
  // Canvas units per rasterised pixel at a size.
  float Unit(int size) const { return float(size) / float(Pixels(size)); }
  // Faked bold is drawn twice, one pixel apart, and the extra unit here makes room for the second
  // copy.
  float Advance(const StyledChar& c) {
    const GlyphInfo& g = FontFor(c).Glyph(c.cp, Pixels(c.size));
    return g.advance * Unit(c.size) + (c.bold && fauxBold ? Unit(c.size) : 0);
  }
  void Metrics(int size, float& ascent, float& descent, float& height) const {
    const int px = Pixels(size);
    ascent = regular->ascent(px) * Unit(size);
    descent = regular->descent(px) * Unit(size);
    height = regular->lineHeight(px) * Unit(size);
  }
};

bool IsBlank(uint32_t cp) { return cp == ' ' || cp == '\t'; }

std::vector<Line> BreakLines(const std::vector<StyledChar>& chars, Shaper& shaper, float wrapWidth,
                             bool wrap) {
  std::vector<Line> lines(1);
  float pen = 0;
  // Trailing blanks fall outside the width, so they do not shift centred or right-aligned text;
  // blanks between words count through the position of the glyph after them.
  auto finish = [&](Line& line) {
    float w = 0;
    for (const auto& p : line.glyphs)
      if (!IsBlank(chars[p.index].cp)) w = std::max(w, p.x + shaper.Advance(chars[p.index]));
    line.width = w;
  };
  for (size_t i = 0; i < chars.size(); ++i) {
    const StyledChar& c = chars[i];
    // Dropping it makes CR LF act as a single line break.
    if (c.cp == '\r') continue;
    if (c.cp == '\n') {
      finish(lines.back());
      lines.emplace_back();
      pen = 0;
      continue;
    }
    float advance = shaper.Advance(c);
    Line& line = lines.back();
    if (!line.glyphs.empty()) {
      const StyledChar& prev = chars[line.glyphs.back().index];
      pen += shaper.FontFor(c).Kerning(prev.cp, c.cp, shaper.Pixels(c.size)) * shaper.Unit(c.size);
    }
    // A blank never causes a wrap but hangs past the edge. An empty line accepts any glyph, so a
    // rectangle narrower than one character still makes progress. The small tolerance absorbs
    // rounding.
    if (wrap && !IsBlank(c.cp) && !line.glyphs.empty() && pen + advance > wrapWidth + 1e-3f) {
      // Break after the last blank of the line when there is one, else before this character.
      size_t cut = line.glyphs.size();
      for (size_t k = line.glyphs.size(); k-- > 0;)
        if (IsBlank(chars[line.glyphs[k].index].cp)) {
          cut = k + 1;
          break;
        }
      Line next;
      if (cut < line.glyphs.size()) {
        // With advances of 10, no kerning and a width of 45, the d of "ab cd" would end at 50. The
        // cut is 3 and the shift 30, so c moves to 0, the pen drops from 40 to 10 and d lands
        // there.
        const float shift = line.glyphs[cut].x;
        for (size_t k = cut; k < line.glyphs.size(); ++k)
          next.glyphs.push_back({line.glyphs[k].index, line.glyphs[k].x - shift});
        line.glyphs.resize(cut);
        pen -= shift;
      } else {
        pen = 0;
      }
      // Must run before the push_back, which may reallocate lines and leave this reference
      // dangling; the code below goes through lines.back() for the same reason.
      finish(line);
      lines.push_back(std::move(next));
    }
    lines.back().glyphs.push_back({i, pen});
    pen += advance;
  }
  finish(lines.back());
  for (Line& line : lines) {
    // An empty line takes the label's size, whatever size tag is open; other lines take their
    // largest character, blanks included.
    int size = shaper.s.fontSize;
    if (!line.glyphs.empty()) {
      size = 0;
      for (const auto& p : line.glyphs) size = std::max(size, chars[p.index].size);
    }
    shaper.Metrics(size, line.ascent, line.descent, line.height);
  }
  return lines;
}

// Spacing scales the step from one line to the next, so the last line counts unscaled: three lines
// of 16 at spacing 1.5 give 24 + 24 + 16 = 64.
float TotalHeight(const std::vector<Line>& lines, size_t count, float spacing) {
  float h = 0;
  for (size_t i = 0; i < count; ++i)
    h += i + 1 < count ? lines[i].height * spacing : lines[i].height;
  return h;
}

}  // namespace

std::string StripRichText(std::string_view text) {
  TextSettings s;
  s.richText = true;
  std::string out;
  for (const auto& c : Parse(text, s)) AppendUtf8(out, c.cp);
  return out;
}

TextLayout LayoutText(std::string_view text, const TextSettings& settings, const Rect& rect,
                      UIMesh* mesh) {
  TextLayout result;
  Shaper shaper(settings);
  const auto chars = Parse(text, settings);
  const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  const auto lines = BreakLines(chars, shaper, rect.width, wrap);
  result.lineCount = int(lines.size());

  float widest = 0;
  for (const auto& l : lines) widest = std::max(widest, l.width);
  const float spacing = settings.lineSpacing;
  size_t shown = lines.size();
  if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
    while (shown > 0 && TotalHeight(lines, shown, spacing) > rect.height + 1e-3f) --shown;
  }
  const float fullHeight = TotalHeight(lines, lines.size(), spacing);
  result.size = Vector2(widest, fullHeight);
  // Wrapped text is not tested for width, so a single glyph wider than the rectangle does not
  // clear this flag.
  result.fits = shown == lines.size() && (wrap || widest <= rect.width + 1e-3f) &&
                fullHeight <= rect.height + 1e-3f;
  result.shownLines = int(shown);

  // Depends on TextAnchor listing three columns per row: MiddleRight is 5, so column 2 and row 1.
  const int anchor = static_cast<int>(settings.alignment);
  const int column = anchor % 3, row = anchor / 3;
  const float blockHeight = TotalHeight(lines, std::max<size_t>(shown, 1), spacing);
  // y grows upwards, so lines start at top and step down. A block of 40 in a height of 100 starts
  // 30 below yMax when centred.
  float top = rect.yMax();
  if (row == 1) top = rect.yMax() - (rect.height - blockHeight) * 0.5f;
  if (row == 2) top = rect.yMin() + blockHeight;

  float y = top;
  const size_t caretLine = shown > 0 ? shown - 1 : 0;
  // The first line is visited even when truncation left none, only to place the caret; its glyphs
  // then stay out of the mesh.
  for (size_t li = 0; li < std::max<size_t>(shown, 1) && li < lines.size(); ++li) {
    const Line& line = lines[li];
    const float baseline = y - line.ascent;
    float x = rect.xMin();
    if (column == 1) x = rect.xMin() + (rect.width - line.width) * 0.5f;
    if (column == 2) x = rect.xMax() - line.width;
    if (li == caretLine) {
      float end = x;
      // Measured from the last glyph instead of line.width, so the caret also moves past trailing
      // blanks.
      if (!line.glyphs.empty()) {
        const auto& last = line.glyphs.back();
        end = x + last.x + shaper.Advance(chars[last.index]);
      }
      result.caretBottom = Vector2(end, baseline + line.descent);
      result.caretHeight = line.ascent - line.descent;
    }
    if (mesh && li < shown) {
      for (const auto& p : line.glyphs) {
        const StyledChar& c = chars[p.index];
        Font& font = shaper.FontFor(c);
        const int px = shaper.Pixels(c.size);
        const GlyphInfo& g = font.Glyph(c.cp, px);
        if (!g.visible) continue;
        const float u = shaper.Unit(c.size);
        // A tag replaces the colour, but its alpha is multiplied by the label's, so fading the
        // label fades tagged text too.
        Color color = settings.color;
        if (c.color)
          color = Color(c.color->r, c.color->g, c.color->b, c.color->a * settings.color.a);
        const Vector2 pen(x + p.x, baseline);
        auto page = font.Page(px, g.page);
        mesh->AddQuad(page, pen + g.min * u, pen + g.max * u, g.uvMin, g.uvMax, color);
        if (c.bold && shaper.fauxBold)
          mesh->AddQuad(page, pen + g.min * u + Vector2(u, 0), pen + g.max * u + Vector2(u, 0),
                        g.uvMin, g.uvMax, color);
      }
    }
    y -= line.height * spacing;
  }
  return result;
}

Vector2 MeasureText(std::string_view text, const TextSettings& settings, float wrapWidth) {
  TextSettings s = settings;
  s.horizontalOverflow = wrapWidth > 0 ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
  s.verticalOverflow = VerticalWrapMode::Overflow;
  return LayoutText(text, s, Rect(0, 0, wrapWidth > 0 ? wrapWidth : 0, 0), nullptr).size;
}

}  // namespace engine
