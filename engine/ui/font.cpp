/*
 * Reads TrueType files through stb_truetype and turns code points into measured quads with texture
 * coordinates. Load and Default go through TryLoad and its table of fonts keyed by path, ending at
 * BuiltIn when a file is no use. Glyph clamps the size, picks that size's atlas and, on a miss,
 * has Bake rasterise the character, which asks Place for room on a page. The built-in font has no
 * face_, so code that reads face_ tests builtIn_ first.
 */
#include "engine/ui/font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include "engine/core/log.h"
#include "engine/render/texture.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include "engine/ui/builtin_font.h"

namespace engine {

struct Font::Face {
  std::vector<unsigned char> bytes;
  // Points into `bytes`, so the bytes must not be resized or moved once stbtt_InitFont has run.
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;  // font units
};

struct Font::SizeAtlas {
  std::vector<std::shared_ptr<Texture2D>> pages;
  // The next free spot on the last page, and the tallest glyph on the current shelf. Starting at 1
  // leaves a blank texel along the page edge.
  int cursorX = 1, cursorY = 1, shelfHeight = 0;
  std::unordered_map<uint32_t, GlyphInfo> glyphs;
  float scale = 1;  // font units to pixels
};

namespace {

std::filesystem::path& DefaultDirectory() {
  static std::filesystem::path dir;
  return dir;
}

// Fonts are assets: once loaded they stay, so their glyph atlases are built once.
std::map<std::string, std::shared_ptr<Font>>& LoadedFonts() {
  static std::map<std::string, std::shared_ptr<Font>> fonts;
  return fonts;
}

// The default fonts, looked up once per style until the default directory changes (fonts stay
// loaded, so the cached pointers stay good).
std::shared_ptr<Font>& DefaultCache(FontStyle style) {
  static std::shared_ptr<Font> normal, bold;
  return style == FontStyle::Bold ? bold : normal;
}

std::set<std::string>& WarnedPaths() {
  static std::set<std::string> warned;
  return warned;
}

}  // namespace

Font::~Font() = default;

std::shared_ptr<Font> Font::TryLoad(const std::filesystem::path& path, std::string* error) {
  const std::string key = path.string();
  if (auto it = LoadedFonts().find(key); it != LoadedFonts().end()) return it->second;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open the file";
    return nullptr;
  }
  auto face = std::make_unique<Face>();
  // One read of the whole file where its size is known: a stream copied through its buffer is
  // many times slower in the browser's in-memory file system. Files without a size up front
  // (/proc, pipes) are read piece by piece.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.clear();
  in.seekg(0);
  if (size > 0) {
    face->bytes.resize(size_t(size));
    in.read(reinterpret_cast<char*>(face->bytes.data()), size);
    face->bytes.resize(size_t(in.gcount()));
  } else {
    char piece[4096];
    // The last read comes up short and fails, yet gcount still holds its bytes: 10000 bytes arrive
    // as 4096, 4096 and 1808.
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
      face->bytes.insert(face->bytes.end(), piece, piece + in.gcount());
    }
  }
  // stb_truetype takes a bare pointer with no length, so a file too short for a font header is
  // turned away before it is parsed.
  if (face->bytes.size() < 12) {
    if (error) *error = "not a TrueType font";
    return nullptr;
  }
  const int offset = stbtt_GetFontOffsetForIndex(face->bytes.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&face->info, face->bytes.data(), offset)) {
    if (error) *error = "not a TrueType font";
    return nullptr;
  }
  stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
  std::shared_ptr<Font> font(new Font());
  font->name_ = path.stem().string();
  font->face_ = std::move(face);
  // Kept on success only, so a path that failed is tried again on the next call.
  LoadedFonts()[key] = font;
  return font;
}

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path) {
  std::string error;
  if (auto font = TryLoad(path, &error)) return font;
  if (WarnedPaths().insert(path.string()).second)
    Debug::LogWarning("Font '" + path.string() + "' could not be loaded (" + error +
                      "); using the built-in font instead.");
  return BuiltIn();
}

std::shared_ptr<Font> Font::BuiltIn() {
  static std::shared_ptr<Font> font = [] {
    std::shared_ptr<Font> f(new Font());
    f->name_ = "Built-in";
    f->builtIn_ = true;
    return f;
  }();
  return font;
}

void Font::SetDefaultFontDirectory(const std::filesystem::path& dir) {
  DefaultDirectory() = dir;
  DefaultCache(FontStyle::Normal).reset();
  DefaultCache(FontStyle::Bold).reset();
}

std::shared_ptr<Font> Font::Default(FontStyle style) {
  std::shared_ptr<Font>& cached = DefaultCache(style);
  // A fallback to the built-in font is cached too, so a missing default file is not looked for
  // again until the directory changes.
  if (!cached) cached = LoadDefault(style);
  return cached;
}

std::shared_ptr<Font> Font::LoadDefault(FontStyle style) {
  const char* file = style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  const std::filesystem::path dir = DefaultDirectory().empty()
                                        ? std::filesystem::path("/usr/share/fonts/truetype/dejavu")
                                        : DefaultDirectory();
  return Load(dir / file);
}

float Font::ascent(int pixelSize) const {
  if (builtIn_) return builtin_font::kAscent * builtin_font::Scale(pixelSize);
  // stbtt_ScaleForPixelHeight divides the pixel size by ascent minus descent. With ascent 1900 and
  // descent -500, 24 pixels give a scale of 0.01, so 19 pixels lie above the baseline and 5 below.
  return face_->ascent * stbtt_ScaleForPixelHeight(&face_->info, float(pixelSize));
}

float Font::descent(int pixelSize) const {
  if (builtIn_) return builtin_font::kDescent * builtin_font::Scale(pixelSize);
  return face_->descent * stbtt_ScaleForPixelHeight(&face_->info, float(pixelSize));
}

float Font::lineHeight(int pixelSize) const {
  if (builtIn_) return builtin_font::kLineHeight * builtin_font::Scale(pixelSize);
  const float s = stbtt_ScaleForPixelHeight(&face_->info, float(pixelSize));
  // descent is negative, so subtracting it adds: 1900 + 500 with a lineGap of 100 at scale 0.01 is
  // 25 pixels.
  return (face_->ascent - face_->descent + face_->lineGap) * s;
}

float Font::Kerning(uint32_t left, uint32_t right, int pixelSize) const {
  if (builtIn_ || !face_->info.kern) return 0;
  const float s = stbtt_ScaleForPixelHeight(&face_->info, float(pixelSize));
  return stbtt_GetCodepointKernAdvance(&face_->info, int(left), int(right)) * s;
}

std::shared_ptr<const Texture2D> Font::Page(int pixelSize, int page) const {
  // Clamps as Glyph does, so both reach the same atlas, and looks up without creating one.
  auto it = atlases_.find(std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize));
  if (it == atlases_.end() || page < 0 || page >= int(it->second->pages.size())) return nullptr;
  return it->second->pages[size_t(page)];
}

// Expects a size already clamped by Glyph. Each atlas sits behind a unique_ptr, so the reference
// stays good while the map grows.
Font::SizeAtlas& Font::AtlasFor(int pixelSize) {
  auto& slot = atlases_[pixelSize];
  if (!slot) {
    slot = std::make_unique<SizeAtlas>();
    if (!builtIn_) slot->scale = stbtt_ScaleForPixelHeight(&face_->info, float(pixelSize));
  }
  return *slot;
}

const GlyphInfo& Font::Glyph(uint32_t codepoint, int pixelSize) {
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  SizeAtlas& atlas = AtlasFor(pixelSize);
  if (auto it = atlas.glyphs.find(codepoint); it != atlas.glyphs.end()) return it->second;
  const bool known = builtIn_ ? builtin_font::Has(codepoint)
                              : stbtt_FindGlyphIndex(&face_->info, int(codepoint)) != 0;
  // The '?' test ends the recursion: a font without '?' bakes whatever it has for it. Other
  // unknown characters store a copy of the '?' entry, so later lookups hit the map.
  if (!known && codepoint != '?') {
    const GlyphInfo replacement = Glyph('?', pixelSize);
    return atlas.glyphs[codepoint] = replacement;
  }
  return atlas.glyphs[codepoint] = Bake(codepoint, pixelSize, atlas);
}

// Fills a shelf left to right, then starts the next shelf, then a new page; earlier pages are not
// revisited. False means the bitmap would not fit even an empty page: with 512-texel pages the
// limit is 510 a side.
bool Font::Place(SizeAtlas& atlas, int w, int h, int& x, int& y, int& page) {
  if (w + 2 > kPageSize || h + 2 > kPageSize) return false;
  // With the cursor at 505, a 10-wide glyph would need 516 of 512, so a new shelf starts one texel
  // past the tallest glyph of the old one.
  if (atlas.pages.empty() || atlas.cursorX + w + 1 > kPageSize) {
    atlas.cursorX = 1;
    atlas.cursorY += atlas.shelfHeight + 1;
    atlas.shelfHeight = 0;
  }
  if (atlas.pages.empty() || atlas.cursorY + h + 1 > kPageSize) {
    auto tex = std::make_shared<Texture2D>(kPageSize, kPageSize);
    tex->name = name_ + " atlas";
    tex->wrapMode = TextureWrapMode::Clamp;
    // One blank page shared by every new one (made once: a page is a megabyte).
    static const std::vector<Color32> blank(size_t(kPageSize) * kPageSize,
                                            Color32(255, 255, 255, 0));
    // White with zero alpha, so filtering at a glyph's edge blends coverage without darkening the
    // colour.
    tex->SetPixels32(blank);
    atlas.pages.push_back(std::move(tex));
    atlas.cursorX = atlas.cursorY = 1;
    atlas.shelfHeight = 0;
  }
  x = atlas.cursorX;
  y = atlas.cursorY;
  page = int(atlas.pages.size()) - 1;
  atlas.cursorX += w + 1;
  atlas.shelfHeight = std::max(atlas.shelfHeight, h);
  return true;
}

GlyphInfo Font::Bake(uint32_t codepoint, int pixelSize, SizeAtlas& atlas) {
  // A character without a shape, such as a space, or one too big for a page returns with `visible`
  // false but its advance set, so the pen still moves.
  GlyphInfo g;
  std::vector<unsigned char> bitmap;  // rows top to bottom
  int w = 0, h = 0, xoff = 0, yoff = 0;
  if (builtIn_) {
    builtin_font::Raster r = builtin_font::Rasterize(codepoint, pixelSize);
    bitmap = std::move(r.coverage);
    w = r.width;
    h = r.height;
    xoff = r.xOffset;
    yoff = r.yOffset;
    g.advance = r.advance;
  } else {
    int advance = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&face_->info, int(codepoint), &advance, &lsb);
    g.advance = advance * atlas.scale;
    unsigned char* data = stbtt_GetCodepointBitmap(&face_->info, atlas.scale, atlas.scale,
                                                   int(codepoint), &w, &h, &xoff, &yoff);
    if (data) {
      bitmap.assign(data, data + size_t(w) * size_t(h));
      stbtt_FreeBitmap(data, nullptr);
    }
  }
  if (w <= 0 || h <= 0 || bitmap.empty()) return g;
  int x = 0, y = 0, page = 0;
  if (!Place(atlas, w, h, x, y, page)) return g;
  Texture2D& tex = *atlas.pages[size_t(page)];
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      const float a = bitmap[size_t(row) * size_t(w) + size_t(col)] / 255.0f;
      // Coverage goes into alpha, and the row is flipped because the bitmap runs top down while
      // the page's v runs up.
      tex.SetPixel(x + col, y + (h - 1 - row), Color(1, 1, 1, a));
    }
  tex.Apply();
  g.visible = true;
  g.page = page;
  // yoff is the offset from the baseline down to the bitmap's top row.
  g.min = Vector2(float(xoff), float(-(yoff + h)));
  // With yoff -10 and h 12 the quad spans y from -2 to 10, two pixels of it below the baseline.
  g.max = Vector2(float(xoff + w), float(-yoff));
  g.uvMin = Vector2(float(x) / kPageSize, float(y) / kPageSize);
  g.uvMax = Vector2(float(x + w) / kPageSize, float(y + h) / kPageSize);
  return g;
}

}  // namespace engine
