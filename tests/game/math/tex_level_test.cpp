#include "game/math/tex_level.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace crowdpull {
namespace {

using engine::Color;
using engine::Vector2Int;

const Color kBorder(1, 0, 0, 1);
const Color kEmpty(1, 1, 1, 1);
const Color kFill(0, 0, 0, 1);

// An image drawn as text, top row first: '#' border, 'x' filled, '.' empty. Returns the engine's
// pixel array (bottom row first).
std::vector<Color> Draw(const std::vector<std::string>& rows) {
  const int h = int(rows.size()), w = int(rows[0].size());
  std::vector<Color> pixels(size_t(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const char c = rows[size_t(y)][size_t(x)];
      pixels[size_t(ATex::TexGetIdx(x, y, w, h))] = c == '#' ? kBorder : c == 'x' ? kFill : kEmpty;
    }
  return pixels;
}

// A layout back as text rows, top first.
std::vector<std::string> Text(const std::vector<Color>& colors, Vector2Int size) {
  std::vector<std::string> rows;
  for (int y = 0; y < size.y; ++y) {
    rows.emplace_back();
    for (int x = 0; x < size.x; ++x)
      rows.back() +=
          ATex::SameColor(colors[size_t(ATex::TexGetIdx(x, y, size.x, size.y))], kFill) ? 'x' : '.';
  }
  return rows;
}

TEST(TexLevel, PixelIndexCountsRowsFromTheTop) {
  EXPECT_EQ(ATex::TexGetIdx(0, 0, 4, 3), 8);
  EXPECT_EQ(ATex::TexGetIdx(3, 2, 4, 3), 3);
  const auto pixels = Draw({"##..", "#...", "...."});
  EXPECT_EQ(ATex::TexGetRectSize(0, 0, 4, 3, pixels), Vector2Int(2, 2));
  EXPECT_EQ(ATex::TexGetRectSize(2, 0, 4, 3, pixels), Vector2Int(2, 3));
  EXPECT_TRUE(ATex::SameColor(kFill, Color(0, 0, 0, 1.000001f)));
  EXPECT_FALSE(ATex::SameColor(kFill, Color(0, 0, 0.0001f, 1)));
}

// Three layouts: two side by side in the first band (the second shorter), one in the next band.
const std::vector<std::string> kAtlas = {
    "#####.####...",  //
    "#x..#.#xx#...",  //
    "#.x.#.####...",  //
    "#####........",  //
    ".............",  //
    "..######.....",  //
    "..#xxxx#.....",  //
    "..######.....",  //
};

TEST(TexLevel, FramesAreFoundInReadingOrder) {
  const auto pixels = Draw(kAtlas);
  const int w = int(kAtlas[0].size()), h = int(kAtlas.size());
  struct Case {
    int level;
    Vector2Int size;
    std::vector<std::string> inside;
  } cases[] = {
      {1, {3, 2}, {"x..", ".x."}},
      {2, {2, 1}, {"xx"}},
      {3, {4, 1}, {"xxxx"}},
  };
  for (const Case& c : cases) {
    Vector2Int size;
    const auto inside = ATex::TexGetLevelColors(pixels, w, h, kBorder, c.level, size);
    EXPECT_EQ(size, c.size) << c.level;
    EXPECT_EQ(Text(inside, size), c.inside) << c.level;
  }
  for (int level : {0, 4, -1}) {
    Vector2Int size{9, 9};
    EXPECT_TRUE(ATex::TexGetLevelColors(pixels, w, h, kBorder, level, size).empty());
    EXPECT_EQ(size, Vector2Int(0, 0));
  }
  Vector2Int size{9, 9};
  EXPECT_TRUE(ATex::TexGetLevelColors(Draw({"....", "...."}), 4, 2, kBorder, 1, size).empty());
  EXPECT_EQ(size, Vector2Int(0, 0));

  // A frame on the very top row is found too.
  EXPECT_EQ(
      Text(ATex::TexGetLevelColors(Draw({"####", "#x.#", "####"}), 4, 3, kBorder, 1, size), size),
      std::vector<std::string>{"x."});

  // The same atlas through a texture.
  engine::Texture2D tex(w, h);
  tex.SetPixels(pixels);
  EXPECT_EQ(Text(ATex::TexGetLevelColors(tex, kBorder, 3, size), size),
            std::vector<std::string>{"xxxx"});
}

// A frame with no room inside (a lone border pixel, a two-pixel strip) is refused with a message.
TEST(TexLevel, AFrameTooSmallForALayoutIsRefused) {
  std::string said;
  const int id = engine::Debug::AddListener(
      [&](engine::LogType, const std::string& m, const std::string&) { said += m; });
  for (const auto& rows : {std::vector<std::string>{"....", ".#..", "...."},
                           std::vector<std::string>{"####", "####", "...."}}) {
    Vector2Int size{9, 9};
    EXPECT_TRUE(ATex::TexGetLevelColors(Draw(rows), 4, 3, kBorder, 1, size).empty());
    EXPECT_EQ(size, Vector2Int(0, 0));
  }
  engine::Debug::RemoveListener(id);
  EXPECT_NE(said.find("too small"), std::string::npos) << said;

  // Fewer colours than the size asks for.
  EXPECT_TRUE(ATex::TexGetTiles(std::vector<Color>(3, kFill), {2, 2}, kEmpty, true).empty());
  Vector2Int size;
  EXPECT_TRUE(ATex::TexGetLevelColors(std::vector<Color>(3), 2, 2, kBorder, 1, size).empty());
}

TEST(TexLevel, AnAtlasThatIsNotAnImageIsRefused) {
  const auto path = std::filesystem::temp_directory_path() / "crowdpull-not-an-atlas.png";
  {
    std::ofstream out(path);
    out << "layouts are drawn, not written\n";
  }
  std::string said;
  const int id = engine::Debug::AddListener(
      [&](engine::LogType, const std::string& m, const std::string&) { said += m; });
  EXPECT_EQ(ATex::LoadAtlas(path), nullptr);
  EXPECT_EQ(ATex::LoadAtlas(path.string() + ".missing"), nullptr);
  engine::Debug::RemoveListener(id);
  std::filesystem::remove(path);
  EXPECT_NE(said.find("crowdpull-not-an-atlas.png"), std::string::npos) << said;
  EXPECT_NE(said.find("not an image"), std::string::npos) << said;
}

struct TileText {
  Vector2Int pos;
  std::array<bool, 5> actives;
};

std::vector<TileText> Tiles(const std::vector<std::string>& rows, bool isCorner) {
  const Vector2Int size(int(rows[0].size()), int(rows.size()));
  std::vector<TileText> out;
  for (const LevelTile& t : ATex::TexGetTiles(Draw(rows), size, kEmpty, isCorner))
    out.push_back({t.pos, t.actives});
  return out;
}

TEST(TexLevel, TilesAndCornersInBothModes) {
  // A lone filled cell: one tile, body only, in both modes.
  for (bool isCorner : {true, false}) {
    const auto tiles = Tiles({"...", ".x.", "..."}, isCorner);
    ASSERT_EQ(tiles.size(), 1u) << isCorner;
    EXPECT_EQ(tiles[0].pos, Vector2Int(1, 1));
    EXPECT_EQ(tiles[0].actives, (std::array<bool, 5>{true, false, false, false, false}));
  }

  // An empty cell (1, 0) with filled cells left (0, 0) and at +y (1, 1): corner LF.
  // In isCorner mode both sides are enough; otherwise the diagonal (0, 1) must be filled too.
  const std::vector<std::string> elbow = {"x..", ".x.", "..."};  // rows from the top: y = 0 first
  // Cells filled: (0, 0) and (1, 1). The empty cell (1, 0) has left (0, 0) and +y (1, 1).
  const auto corner = Tiles(elbow, true);
  const auto plain = Tiles(elbow, false);
  auto find = [](const std::vector<TileText>& tiles, Vector2Int at) -> const TileText* {
    for (const auto& t : tiles)
      if (t.pos == at) return &t;
    return nullptr;
  };
  const TileText* between = find(corner, {1, 0});
  ASSERT_NE(between, nullptr);
  EXPECT_EQ(between->actives, (std::array<bool, 5>{false, true, false, false, false}));
  EXPECT_EQ(find(plain, {1, 0}), nullptr);
  // The filled (0, 0): in isCorner mode its RF corner sees the diagonal (1, 1); the plain mode
  // needs a side, and it has none.
  const TileText* cornerCell = find(corner, {0, 0});
  ASSERT_NE(cornerCell, nullptr);
  EXPECT_EQ(cornerCell->actives, (std::array<bool, 5>{true, false, true, false, false}));
  const TileText* plainCell = find(plain, {0, 0});
  ASSERT_NE(plainCell, nullptr);
  EXPECT_EQ(plainCell->actives, (std::array<bool, 5>{true, false, false, false, false}));

  // Plain mode: an empty cell closed in by both sides and the diagonal gets that corner.
  const auto closed = Tiles({"xx", "x."}, false);
  const TileText* inner = find(closed, {1, 1});
  ASSERT_NE(inner, nullptr);
  // (1, 1)'s neighbours: left (0, 1), -y (1, 0), diagonal (0, 0): the corner LB.
  EXPECT_EQ(inner->actives, (std::array<bool, 5>{false, false, false, false, true}));
  // Tiles come row by row from the top, cells left to right.
  ASSERT_EQ(closed.size(), 4u);
  EXPECT_EQ(closed[0].pos, Vector2Int(0, 0));
  EXPECT_EQ(closed[1].pos, Vector2Int(1, 0));
  EXPECT_EQ(closed[2].pos, Vector2Int(0, 1));
}

}  // namespace
}  // namespace crowdpull
