#pragma once
// The built-in ASCII font: stroke glyphs from stb_easy_font rasterised with coverage. Its design
// unit grid puts capitals 7 units tall on the baseline; one pixel size is 10 units.

#include <cstdint>
#include <vector>

namespace engine::builtin_font {

inline constexpr float kAscent = 8;
inline constexpr float kDescent = -3;
inline constexpr float kLineHeight = 12;

inline float Scale(int pixelSize) { return pixelSize / 10.0f; }
bool Has(uint32_t codepoint);

struct Raster {
  std::vector<unsigned char> coverage;  // rows top to bottom
  int width = 0, height = 0;
  int xOffset = 0, yOffset = 0;  // bitmap top-left relative to the pen, y down
  float advance = 0;
};
Raster Rasterize(uint32_t codepoint, int pixelSize);

}  // namespace engine::builtin_font
