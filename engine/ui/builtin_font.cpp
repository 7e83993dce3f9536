/*
 * Turns one ASCII character into a coverage bitmap. Rasterize gets the glyph's quads from
 * stb_easy_font in design units, tests sixteen points per pixel against each quad and adds up the
 * hits. The scratch buffer is shared between calls, so two threads must not rasterise at once.
 */
#include "engine/ui/builtin_font.h"

#include <algorithm>
#include <cmath>

#include <stb/stb_easy_font.h>

namespace engine::builtin_font {

bool Has(uint32_t codepoint) { return codepoint >= 32 && codepoint < 127; }

Raster Rasterize(uint32_t codepoint, int pixelSize) {
  Raster r;
  if (!Has(codepoint)) return r;
  const float s = Scale(pixelSize);
  char text[2] = {char(codepoint), 0};
  r.advance = float(stb_easy_font_width(text)) * s;
  static char buffer[4096];
  const int quads = stb_easy_font_print(0, 0, text, nullptr, buffer, sizeof(buffer));
  // A space has no quads: it returns with its advance set and an empty bitmap.
  if (quads <= 0) return r;
  // The design grid spans x 0..6 and y 0..10 (baseline at 7, y down).
  r.width = int(std::ceil(6 * s));
  r.height = int(std::ceil(10 * s));
  r.xOffset = 0;
  r.yOffset = -int(std::lround(7 * s));
  r.coverage.assign(size_t(r.width) * size_t(r.height), 0);
  constexpr int kSamples = 4;
  for (int q = 0; q < quads; ++q) {
    // A quad is four 16-byte vertices (x, y, z, colour), hence 64 bytes a quad and four floats a
    // vertex.
    const float* v = reinterpret_cast<const float*>(buffer + q * 64);
    float x0 = v[0], y0 = v[1], x1 = v[0], y1 = v[1];
    for (int k = 1; k < 4; ++k) {
      x0 = std::min(x0, v[k * 4]);
      x1 = std::max(x1, v[k * 4]);
      y0 = std::min(y0, v[k * 4 + 1]);
      y1 = std::max(y1, v[k * 4 + 1]);
    }
    const int px0 = std::max(0, int(std::floor(x0 * s))),
              px1 = std::min(r.width, int(std::ceil(x1 * s)));
    const int py0 = std::max(0, int(std::floor(y0 * s))),
              py1 = std::min(r.height, int(std::ceil(y1 * s)));
    for (int py = py0; py < py1; ++py)
      for (int px = px0; px < px1; ++px) {
        int hits = 0;
        for (int sy = 0; sy < kSamples; ++sy)
          for (int sx = 0; sx < kSamples; ++sx) {
            // Sample centres are mapped back to design units; the half-open test below keeps an
            // edge shared by two quads from counting twice.
            const float fx = (px + (sx + 0.5f) / kSamples) / s;
            const float fy = (py + (sy + 0.5f) / kSamples) / s;
            if (fx >= x0 && fx < x1 && fy >= y0 && fy < y1) ++hits;
          }
        auto& cell = r.coverage[size_t(py) * size_t(r.width) + size_t(px)];
        // Eight hits of sixteen add 127; the clamp holds overlapping quads at 255.
        cell = static_cast<unsigned char>(std::min(255, cell + hits * 255 / (kSamples * kSamples)));
      }
  }
  return r;
}

}  // namespace engine::builtin_font
