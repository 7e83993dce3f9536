#pragma once
// Texture2D: an RGBA image held in memory. The GL renderer uploads it lazily and refreshes its
// copy whenever version() changes (Apply() bumps it).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

class Texture2D {
 public:
  // A width × height texture, every pixel opaque white. Sizes below 1 become 1.
  Texture2D(int width, int height);

  // A shared 4 × 4 white texture: the default of every texture slot.
  static std::shared_ptr<Texture2D> whiteTexture();
  // Loads a PNG (or any format stb_image reads). On failure logs why and returns null.
  static std::shared_ptr<Texture2D> LoadFromPng(const std::filesystem::path& path);

  int width() const { return width_; }
  int height() const { return height_; }
  std::string name;
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;

  // Pixel (x, y) with (0, 0) the bottom-left corner; coordinates are clamped (or wrapped with
  // Repeat) into the image.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  // Colour at normalised coordinates, filtered by filterMode.
  Color GetPixelBilinear(float u, float v) const;
  // All pixels, row by row from the bottom row.
  std::vector<Color> GetPixels() const;
  // Sets all pixels; a vector of the wrong size is refused with an error in the log.
  void SetPixels(const std::vector<Color>& colors);
  const std::vector<Color32>& pixels32() const { return pixels_; }
  void SetPixels32(const std::vector<Color32>& colors);
  // Changes the size; the contents become white.
  void Reinitialize(int width, int height);

  // Marks the pixels as changed so the GPU copy is refreshed.
  void Apply() { ++version_; }
  uint64_t version() const { return version_; }
  // Identifies the sampling settings, so the GPU copy can follow changes to them.
  uint64_t samplerKey() const { return static_cast<uint64_t>(filterMode) * 2 + uint64_t(wrapMode); }

 private:
  int Wrap(int v, int size) const;
  int width_, height_;
  std::vector<Color32> pixels_;
  uint64_t version_ = 1;
};

}  // namespace engine
