#pragma once
// Texture levels: layouts drawn as coloured pixels. An atlas image holds several layouts, each
// framed by a one-pixel line of a border colour and numbered from 1 in reading order (bands of
// frames from the top, frames left to right within a band). TexGetLevelColors cuts one layout
// out; TexGetTiles turns its pixels into tiles with a body flag and four corner flags.
//
// Pixel arrays are the engine's: rows from the bottom of the image up, each row left to right.
// The operations address pixel (x, y) with y counted from the top row down; TexGetIdx gives its
// index. Colours match when the squared differences of r, g, b and a sum below 1e-10.

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2int.h"

namespace engine {
class Texture2D;
}

namespace crowdpull {

struct LevelTile {
  enum Flag { Body = 0, LF = 1, RF = 2, RB = 3, LB = 4 };
  LevelTile(engine::Vector2Int pos, bool isBody, bool isLF, bool isRF, bool isRB, bool isLB)
      : pos(pos), actives{isBody, isLF, isRF, isRB, isLB} {}
  LevelTile(engine::Vector2Int pos, const std::array<bool, 5>& actives)
      : pos(pos), actives(actives) {}
  engine::Vector2Int pos;       // cell in the layout, y from the top row
  std::array<bool, 5> actives;  // body, then the corners LF, RF, RB, LB
};

namespace ATex {
// The pixels of the level-th framed layout of the atlas (its inside, without the frame) and
// their size. An atlas without that many frames gives nothing and size (0, 0); so does a
// frame too small to hold a layout (fewer than 3 pixels across or down), with a logged error.
std::vector<engine::Color> TexGetLevelColors(const engine::Texture2D& tex,
                                             const engine::Color& borderCol, int level,
                                             engine::Vector2Int& size);
std::vector<engine::Color> TexGetLevelColors(const std::vector<engine::Color>& pixels, int w, int h,
                                             const engine::Color& borderCol, int level,
                                             engine::Vector2Int& size);
// The width and height of the same-coloured run from pixel (x, y) rightward and downward, the
// pixel itself included.
engine::Vector2Int TexGetRectSize(int x, int y, int w, int h,
                                  const std::vector<engine::Color>& colors);
inline int TexGetIdx(int x, int y, int w, int h) { return x + (h - 1 - y) * w; }
// One tile per cell with any flag set, rows from the top, cells left to right. With isCorner a
// corner is set on a filled cell when either side or the diagonal beside it is filled, and on
// an empty cell when both sides are; otherwise on a filled cell when either side is, and on an
// empty cell when both sides and the diagonal are. Colours fewer than size asks for give no
// tiles and a logged error.
std::vector<LevelTile> TexGetTiles(const std::vector<engine::Color>& colors,
                                   engine::Vector2Int size, const engine::Color& emptyCol,
                                   bool isCorner);

bool SameColor(const engine::Color& a, const engine::Color& b);
// An atlas read from an image file (PNG or any format the engine's loader reads), or nullptr
// with a logged error naming the file when it is missing or not an image.
std::shared_ptr<engine::Texture2D> LoadAtlas(const std::filesystem::path& path);
}  // namespace ATex

}  // namespace crowdpull
