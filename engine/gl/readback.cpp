/*
 * Copies pixels from the framebuffer into a vector and reports whether GL accepted the read.
 */
#include "engine/gl/readback.h"

#include "engine/gl/gl_api.h"

namespace engine::gl {

bool ReadPixels(int width, int height, std::vector<Color32>& out) {
  if (width <= 0 || height <= 0) return false;
  // Drains errors left by earlier calls, so the final check reports only this read.
  while (glGetError() != GL_NO_ERROR) {
  }
  out.resize(size_t(width) * size_t(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  return glGetError() == GL_NO_ERROR;
}

}  // namespace engine::gl
