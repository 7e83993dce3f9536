/*
 * Stores a texture's pixels in memory, loads them from image files and samples them. Pixels lie
 * row by row from the bottom, so (x, y) is at y * width + x. Reads go through Wrap and accept
 * coordinates outside the texture, while the bulk setters demand exactly one colour per pixel.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_TGA
#define STBI_ONLY_BMP
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wshadow=local"
#endif
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace engine {

// Sizes below 1 are raised to 1, so there is at least one pixel to sample. The pixel count uses
// the raised members, which must be initialised before pixels_.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(size_t(width_) * size_t(height_), Color32(255, 255, 255, 255)) {}

std::shared_ptr<Texture2D> Texture2D::whiteTexture() {
  // One object is shared by all callers, so a change to it shows everywhere.
  static const std::shared_ptr<Texture2D> white = [] {
    auto t = std::make_shared<Texture2D>(4, 4);
    t->name = "white";
    return t;
  }();
  return white;
}

std::shared_ptr<Texture2D> Texture2D::LoadFromPng(const std::filesystem::path& path) {
  int w = 0, h = 0, channels = 0;
  stbi_set_flip_vertically_on_load(1);  // rows bottom-up, like GetPixel
  // The final 4 asks for RGBA whatever the file holds, so the copy below can step four bytes per
  // pixel; channels only reports the file's own count.
  unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
  if (!data) {
    Debug::LogError("cannot load texture '" + path.string() + "': " + stbi_failure_reason());
    return nullptr;
  }
  auto tex = std::make_shared<Texture2D>(w, h);
  tex->name = path.stem().string();
  for (size_t i = 0; i < tex->pixels_.size(); ++i) {
    tex->pixels_[i] = Color32(data[i * 4], data[i * 4 + 1], data[i * 4 + 2], data[i * 4 + 3]);
  }
  stbi_image_free(data);
  return tex;
}

int Texture2D::Wrap(int v, int size) const {
  if (wrapMode == TextureWrapMode::Repeat) {
    // The remainder keeps the sign of v: at size 4, -1 stays -1 and becomes 3 below, while 5 gives
    // 1. Clamping would give 0 and 3.
    v %= size;
    return v < 0 ? v + size : v;
  }
  return std::clamp(v, 0, size - 1);
}

Color Texture2D::GetPixel(int x, int y) const {
  return pixels_[size_t(Wrap(y, height_)) * size_t(width_) + size_t(Wrap(x, width_))];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;  // as a GPU write would: ignored
  pixels_[size_t(y) * size_t(width_) + size_t(x)] = color;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  // Pixel centres sit at half steps, hence the 0.5. At width 4, u = 0.125 gives fx = 0, exactly
  // pixel 0, and u = 0.5 gives 1.5, an even mix of pixels 1 and 2.
  const float fx = u * float(width_) - 0.5f, fy = v * float(height_) - 0.5f;
  if (filterMode == FilterMode::Point) {
    // Adding 0.5 undoes the shift and picks the pixel that contains the point.
    return GetPixel(int(std::floor(fx + 0.5f)), int(std::floor(fy + 0.5f)));
  }
  // Rounds down rather than towards zero, so tx stays a fraction from the left pixel. At u = 0, fx
  // = -0.5 gives x0 = -1 and tx = 0.5, and Wrap decides which pixel -1 means.
  const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
  const float tx = fx - float(x0), ty = fy - float(y0);
  const Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  const Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return Color::LerpUnclamped(bottom, top, ty);
}

std::vector<Color> Texture2D::GetPixels() const {
  return std::vector<Color>(pixels_.begin(), pixels_.end());
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
  // The copy below writes as many pixels as it is given, so a longer list would run past the end.
  if (colors.size() != pixels_.size()) {
    Debug::LogError("Texture2D::SetPixels: " + std::to_string(colors.size()) +
                    " colours for a texture of " + std::to_string(pixels_.size()) + " pixels");
    return;
  }
  std::copy(colors.begin(), colors.end(), pixels_.begin());
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
  if (colors.size() != pixels_.size()) {
    Debug::LogError("Texture2D::SetPixels32: " + std::to_string(colors.size()) +
                    " colours for a texture of " + std::to_string(pixels_.size()) + " pixels");
    return;
  }
  pixels_ = colors;
}

void Texture2D::Reinitialize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  // The old pixels are dropped, not rescaled: everything is white again.
  pixels_.assign(size_t(width_) * size_t(height_), Color32(255, 255, 255, 255));
  ++version_;
}

}  // namespace engine
