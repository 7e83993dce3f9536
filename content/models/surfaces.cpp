/*
 * Builds two materials whose textures are computed pixel by pixel on the first call. Each function
 * keeps its material in a local static, so every caller shares one object and a change made
 * through one pointer shows wherever it is used.
 */
#include "content/models/surfaces.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "content/kit/surfaces.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace crowdpull::content {

using namespace engine;

using kit::MakeBlended;

std::shared_ptr<Material> TrackTiles() {
  static const std::shared_ptr<Material> material = [] {
    // Two by two tiles, a shade apart in a checker, with a faint seam along two edges of each
    // (neighbours share one line).
    constexpr int kTilePixels = 16, kSize = 2 * kTilePixels;
    auto texture = std::make_shared<Texture2D>(kSize, kSize);
    texture->name = "TrackTiles";
    const Color light(0.8f, 0.84f, 0.97f, 1), dark(0.74f, 0.79f, 0.95f, 1);
    const Color seam(0.64f, 0.68f, 0.9f, 1);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const bool onSeam = x % kTilePixels == 0 || y % kTilePixels == 0;
        // Tile indices are 0 or 1 each way, so an odd sum picks two diagonal tiles: pixel (20, 5)
        // gives 1 + 0, dark; (20, 20) gives 2, light. The seam, at columns and rows 0 and 16, wins
        // over both.
        const bool odd = (x / kTilePixels + y / kTilePixels) % 2 == 1;
        texture->SetPixel(x, y, onSeam ? seam : odd ? dark : light);
      }
    texture->Apply();
    auto m = std::make_shared<Material>("Standard");
    m->name = "Track";
    m->SetColor(Color::white());
    m->SetMainTexture(texture);
    m->SetFloat("_Glossiness", 0.2f);
    return m;
  }();
  return material;
}

std::shared_ptr<Material> SoftShadow() {
  static const std::shared_ptr<Material> material = [] {
    constexpr int kSize = 32;
    auto texture = std::make_shared<Texture2D>(kSize, kSize);
    texture->name = "SoftShadow";
    texture->wrapMode = TextureWrapMode::Clamp;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const float dx = (float(x) + 0.5f) / kSize * 2 - 1, dy = (float(y) + 0.5f) / kSize * 2 - 1;
        const float r = std::sqrt(dx * dx + dy * dy);
        // Full up to r = 0.375, then falling to zero at r = 1; the clamp keeps the corners, where
        // r passes 1, from going negative. Squaring softens the rim: r = 0.75 gives a = 0.4 and a
        // stored alpha of 0.16.
        const float a = std::clamp((1 - r) * 1.6f, 0.0f, 1.0f);
        texture->SetPixel(x, y, Color(0, 0, 0, a * a));
      }
    texture->Apply();
    auto m = std::make_shared<Material>("Unlit/Texture");
    m->name = "Shadow";
    m->SetColor(Color(1, 1, 1, 0.55f));
    m->SetMainTexture(texture);
    MakeBlended(*m);
    return m;
  }();
  return material;
}

}  // namespace crowdpull::content
