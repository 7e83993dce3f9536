/*
 * Encodes four-byte pixels as a PNG in memory, then passes the bytes to WriteOutputFile. The size
 * check must come first, as the row arithmetic relies on the buffer holding exactly width times
 * height pixels.
 */
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/png.h"
#include "engine/storage/output_file.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

bool SavePng(const std::filesystem::path& path, int width, int height,
             const std::vector<Color32>& pixels) {
  // The signs are tested before the casts, as a negative int would turn into a huge size_t.
  // Multiplying as size_t keeps 50000 by 50000 from overflowing int.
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
  // For 4 by 3 pixels the stride is 16: this points at byte 32, and the negative stride leads the
  // encoder on to bytes 16 and 0.
  const auto* bottomRow =
      reinterpret_cast<const unsigned char*>(pixels.data()) + size_t(height - 1) * size_t(stride);
  // Encoded in memory and written as a regular file only: a FIFO in its place never blocks.
  std::string png;
  const auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), size_t(size));
  };
  std::string error;
  if (!stbi_write_png_to_func(append, &png, width, height, 4, bottomRow, -stride)) {
    error = "cannot encode the image";
  } else if (WriteOutputFile(path, png, error)) {
    return true;
  }
  Debug::LogError("screenshot: cannot write '" + path.string() + "': " + error);
  return false;
}

}  // namespace engine
