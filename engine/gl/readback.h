#pragma once
// Reading the framebuffer back into memory (screenshots, pixel checks in tests).

#include <vector>

#include "engine/math/color.h"

namespace engine::gl {

// The colour buffer being drawn (the back buffer) of size width × height, rows from the bottom.
// False when the size is not positive or GL reports an error.
bool ReadPixels(int width, int height, std::vector<Color32>& out);

}  // namespace engine::gl
