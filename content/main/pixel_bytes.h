#pragma once
// Painted pixels into the bytes a texture keeps. Painted images are mostly runs of one colour
// (the clear background, a filled disc), so a pixel equal bit for bit to the one before it takes
// that one's bytes instead of being rounded again; every byte is the one Texture2D would make.

#include <cstring>
#include <vector>

#include "engine/math/color.h"

namespace crowdpull::content {

inline std::vector<engine::Color32> PixelBytes(const std::vector<engine::Color>& pixels) {
  std::vector<engine::Color32> bytes;
  bytes.reserve(pixels.size());
  const engine::Color* last = nullptr;
  engine::Color32 lastBytes;
  for (const engine::Color& c : pixels) {
    if (!last || std::memcmp(last, &c, sizeof c) != 0) {
      lastBytes = engine::Color32(c);
      last = &c;
    }
    bytes.push_back(lastBytes);
  }
  return bytes;
}

}  // namespace crowdpull::content
