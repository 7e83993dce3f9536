#pragma once
// Font: a TrueType face whose glyphs are rasterised on demand into atlas textures, one set of
// atlas pages per pixel size. When no TrueType file can be read, a small built-in ASCII font
// stands in (blocky but readable), after one warning in the log.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/utf8.h"
#include "engine/math/math.h"

namespace engine {

class Texture2D;

enum class FontStyle { Normal, Bold };

struct GlyphInfo {
  bool visible = false;  // false for blanks and unknown characters without a shape
  Vector2 min, max;      // quad corners relative to the pen on the baseline, pixels, y up
  Vector2 uvMin, uvMax;
  float advance = 0;  // pixels
  int page = 0;       // atlas page of this pixel size
};

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The font at `path`; when it cannot be read, logs one warning for that path and returns the
  // built-in font. Loaded fonts are shared by path.
  static std::shared_ptr<Font> Load(const std::filesystem::path& path);
  // The font at `path`, or null with the reason in `error`.
  static std::shared_ptr<Font> TryLoad(const std::filesystem::path& path,
                                       std::string* error = nullptr);
  // DejaVu Sans (or Sans Bold) from the system fonts, else the built-in font. Looked up on
  // first use and after SetDefaultFontDirectory.
  static std::shared_ptr<Font> Default(FontStyle style = FontStyle::Normal);
  static std::shared_ptr<Font> BuiltIn();
  // Where Default() looks first (tests and packaged builds point it elsewhere); empty restores
  // the system location.
  static void SetDefaultFontDirectory(const std::filesystem::path& dir);

  const std::string& name() const { return name_; }
  bool isBuiltIn() const { return builtIn_; }

  // Vertical metrics at a pixel size: ascent above the baseline, descent (negative) below it.
  float ascent(int pixelSize) const;
  float descent(int pixelSize) const;
  float lineHeight(int pixelSize) const;

  // The glyph of a code point at a pixel size, rasterised into the atlas on first use. Unknown
  // characters give the glyph of '?'.
  const GlyphInfo& Glyph(uint32_t codepoint, int pixelSize);
  float Kerning(uint32_t left, uint32_t right, int pixelSize) const;
  // The atlas page textures of a pixel size (index = GlyphInfo::page).
  std::shared_ptr<const Texture2D> Page(int pixelSize, int page) const;

  static constexpr int kPageSize = 512;
  static constexpr int kMinPixelSize = 1;
  static constexpr int kMaxPixelSize = 512;

 private:
  struct Face;
  struct SizeAtlas;
  Font() = default;
  static std::shared_ptr<Font> LoadDefault(FontStyle style);
  SizeAtlas& AtlasFor(int pixelSize);
  GlyphInfo Bake(uint32_t codepoint, int pixelSize, SizeAtlas& atlas);
  bool Place(SizeAtlas& atlas, int w, int h, int& x, int& y, int& page);

  std::string name_;
  bool builtIn_ = false;
  std::unique_ptr<Face> face_;
  std::map<int, std::unique_ptr<SizeAtlas>> atlases_;
};

}  // namespace engine
