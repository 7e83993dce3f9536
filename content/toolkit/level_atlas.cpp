/*
 * Turns a drawing made of text rows into a texture, one character per pixel, flipping the rows
 * because texture rows count from the bottom. The layout count is kept by hand beside the drawing,
 * so adding or removing a frame means changing both.
 */
#include "content/toolkit/level_atlas.h"

#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace crowdpull::content::toolkit {

namespace {

// Top row first. '#' frame, 'x' floor, '.' empty, ' ' the atlas's own background (also empty).
const std::vector<std::string> kArt = {
    "                                 ", " ############  ###########       ",
    " #xxxxxxxxxx#  #....x....#       ", " #x........x#  #...xxx...#       ",
    " #x.xxxxxx.x#  #..xxxxx..#       ", " #x.x....x.x#  #.xxxxxxx.#       ",
    " #x.x.xx.x.x#  #..xx.xx..#       ", " #x.x....x.x#  #..xx.xx..#       ",
    " #x.xxxxxx.x#  ###########       ", " #x........x#                    ",
    " #xxxxx.xxxx#                    ", " ############                    ",
    "                                 ", " #########   ################### ",
    " #xx...xx#   #xxxx....x.....xxx# ", " #xx...xx#   #x..x...xxx....x.x# ",
    " #...x...#   #x..xxxxx.xxxxxx.x# ", " #..xxx..#   #x..x...xxx....x.x# ",
    " #...x...#   #xxxx....x.....xxx# ", " #xx...xx#   ################### ",
    " #xx...xx#                       ", " #########                       ",
    "                                 ",
};

}  // namespace

std::shared_ptr<engine::Texture2D> LevelAtlas() {
  // The width comes from the first row and the indexing below is unchecked, so the rows must share
  // one length, here 33 characters by 23 rows.
  const int h = int(kArt.size()), w = int(kArt[0].size());
  auto tex = std::make_shared<engine::Texture2D>(w, h);
  tex->name = "LevelAtlas";
  // Point filtering keeps the pixels sharp when the image is shown enlarged.
  tex->filterMode = engine::FilterMode::Point;
  const engine::Color floor(0.16f, 0.2f, 0.3f, 1);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const char c = kArt[size_t(y)][size_t(x)];
      // Row 0 goes to y = 22 and row 22 to y = 0. The frame and empty colours are the shared
      // constants that the level builder is given to recognise them by.
      tex->SetPixel(x, h - 1 - y, c == '#' ? kAtlasBorder : c == 'x' ? floor : kAtlasEmpty);
    }
  }
  tex->Apply();
  return tex;
}

int LevelAtlasLayouts() { return 4; }

}  // namespace crowdpull::content::toolkit
