/*
 * Checks the image size, creates the target's folder where needed and writes the pixels through
 * stb_image_write, flipping the rows on the way.
 */
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/png.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

bool SavePng(const std::filesystem::path& path, int width, int height,
             const std::vector<Color32>& pixels) {
  // The writer relies on these sizes: a shorter vector would be read past its end.
  if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height)) {
    Debug::LogError("screenshot: no image to save to '" + path.string() + "'");
    return false;
  }
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) {
    Debug::LogError("screenshot: cannot create '" + path.parent_path().string() +
                    "': " + ec.message());
    return false;
  }
  // PNG rows run top-down, GL's bottom-up: write the rows in reverse.
  const int stride = width * 4;
  // Starts at the last row in memory and steps back by a negative stride: for 2 x 3 pixels the
  // stride is 8 bytes and rows are read from offsets 16, 8 and 0.
  const auto* bottomRow =
      reinterpret_cast<const unsigned char*>(pixels.data()) + size_t(height - 1) * size_t(stride);
  if (!stbi_write_png(path.string().c_str(), width, height, 4, bottomRow, -stride)) {
    Debug::LogError("screenshot: cannot write '" + path.string() + "'");
    return false;
  }
  return true;
}

}  // namespace engine
