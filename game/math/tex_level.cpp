/*
 * Finds a numbered frame in an atlas image, copies out its inside and classifies the cells of that
 * layout into tiles. TexGetLevelColors scans for border pixels and measures each frame with
 * TexGetRectSize; its colours and size then go together into TexGetTiles. Pixel access goes
 * through TexGetIdx with the dimensions of the array being read, so passing the atlas size for a
 * cut-out layout would address the wrong pixels.
 */
#include "game/math/tex_level.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace crowdpull {

using engine::Color;
using engine::Vector2Int;

bool ATex::SameColor(const Color& a, const Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  // Alpha counts as much as the other channels. Neighbouring 8-bit levels differ by about 0.0039,
  // or 1.5e-5 squared, far above this limit, so only rounding noise is ignored.
  return dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f;
}

std::shared_ptr<engine::Texture2D> ATex::LoadAtlas(const std::filesystem::path& path) {
  auto tex = engine::Texture2D::LoadFromPng(path);
  if (!tex)
    engine::Debug::LogError("level atlas: '" + path.string() +
                            "' is not an image that can be read; it holds no layouts");
  return tex;
}

// Only the top row and left column are followed, which is what lets a hollow frame be measured
// from its top-left corner. The start pixel must lie inside the image.
Vector2Int ATex::TexGetRectSize(int x, int y, int w, int h, const std::vector<Color>& colors) {
  const Color c = colors[size_t(TexGetIdx(x, y, w, h))];
  int width = 1, height = 1;
  while (x + width < w && SameColor(colors[size_t(TexGetIdx(x + width, y, w, h))], c)) ++width;
  while (y + height < h && SameColor(colors[size_t(TexGetIdx(x, y + height, w, h))], c)) ++height;
  return {width, height};
}

std::vector<Color> ATex::TexGetLevelColors(const engine::Texture2D& tex, const Color& borderCol,
                                           int level, Vector2Int& size) {
  return TexGetLevelColors(tex.GetPixels(), tex.width(), tex.height(), borderCol, level, size);
}

// Bands of frames are read from the top row: the first row holding a border pixel is a band's
// top edge, and the next band is looked for below the first frame of that band.
std::vector<Color> ATex::TexGetLevelColors(const std::vector<Color>& pixels, int w, int h,
                                           const Color& borderCol, int level, Vector2Int& size) {
  // Cleared first so that every early return leaves the size at (0, 0).
  size = {0, 0};
  if (w < 1 || h < 1 || pixels.size() < size_t(w) * size_t(h)) {
    engine::Debug::LogError("TexGetLevelColors: the atlas has " + std::to_string(pixels.size()) +
                            " pixels, not " + std::to_string(w) + " × " + std::to_string(h));
    return {};
  }
  int count = 0;
  for (int a = 0; a < h;) {
    int x = 0;
    while (x < w && !SameColor(pixels[size_t(TexGetIdx(x, a, w, h))], borderCol)) ++x;
    if (x == w) {
      ++a;
      continue;
    }
    int bandHeight = -1;
    while (x < w) {
      if (!SameColor(pixels[size_t(TexGetIdx(x, a, w, h))], borderCol)) {
        ++x;
        continue;
      }
      const Vector2Int outer = TexGetRectSize(x, a, w, h, pixels);
      // The first frame alone sets how far down the next band search starts, so the frames of a
      // band should not be taller than it.
      if (bandHeight < 0) bandHeight = outer.y;
      // Counting starts at 1, so a level of 0 or less matches no frame and ends in the empty
      // result.
      if (++count == level) {
        if (outer.x < 3 || outer.y < 3) {
          engine::Debug::LogError("TexGetLevelColors: frame " + std::to_string(level) + " at (" +
                                  std::to_string(x) + ", " + std::to_string(a) + ") is " +
                                  std::to_string(outer.x) + " × " + std::to_string(outer.y) +
                                  " pixels, too small to hold a layout");
          return {};
        }
        // The border takes one pixel on each side: a 5 × 4 frame holds a 3 × 2 layout.
        size = {outer.x - 2, outer.y - 2};
        std::vector<Color> inside(size_t(size.x) * size_t(size.y));
        for (int iy = 0; iy < size.y; ++iy)
          for (int ix = 0; ix < size.x; ++ix)
            inside[size_t(TexGetIdx(ix, iy, size.x, size.y))] =
                pixels[size_t(TexGetIdx(x + 1 + ix, a + 1 + iy, w, h))];
        return inside;
      }
      // The pixel just past the run has already failed the border test, so it is skipped as well.
      // Frames that touch along this row would be measured as one.
      x += outer.x + 1;
    }
    a += bandHeight + 1;
  }
  return {};
}

std::vector<LevelTile> ATex::TexGetTiles(const std::vector<Color>& colors, Vector2Int size,
                                         const Color& emptyCol, bool isCorner) {
  std::vector<LevelTile> tiles;
  if (size.x <= 0 || size.y <= 0) return tiles;
  if (colors.size() < size_t(size.x) * size_t(size.y)) {
    engine::Debug::LogError("TexGetTiles: " + std::to_string(colors.size()) +
                            " colours for a layout of " + std::to_string(size.x) + " × " +
                            std::to_string(size.y));
    return tiles;
  }
  const auto filled = [&](int x, int y) {
    // Cells beyond the edge count as empty, so edge cells need no special case.
    if (x < 0 || y < 0 || x >= size.x || y >= size.y) return false;
    return !SameColor(colors[size_t(TexGetIdx(x, y, size.x, size.y))], emptyCol);
  };
  // The neighbours form a ring of alternating sides and diagonals. Corner c reads entries 2c to 2c
  // + 2; the last corner reads 6, 7 and 8, and the modulo wraps 8 to the first side.
  static constexpr int kAround[8][2] = {{-1, 0}, {-1, 1}, {0, 1},  {1, 1},
                                        {1, 0},  {1, -1}, {0, -1}, {-1, -1}};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      std::array<bool, 5> actives{};
      const bool body = filled(x, y);
      actives[0] = body;
      for (int corner = 0; corner < 4; ++corner) {
        const int k = corner * 2;
        const auto at = [&](int i) { return filled(x + kAround[i % 8][0], y + kAround[i % 8][1]); };
        const bool f1 = at(k), fd = at(k + 1), f2 = at(k + 2);
        // With only the diagonal filled, a filled cell gets this corner just when isCorner is set.
        // With both sides filled but not the diagonal, the same holds for an empty cell.
        actives[size_t(corner + 1)] = isCorner ? (body ? (f1 || fd || f2) : (f1 && f2))
                                               : (body ? (f1 || f2) : (f1 && fd && f2));
      }
      if (actives[0] || actives[1] || actives[2] || actives[3] || actives[4])
        tiles.emplace_back(Vector2Int(x, y), actives);
    }
  }
  return tiles;
}

}  // namespace crowdpull
