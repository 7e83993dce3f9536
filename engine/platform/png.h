#pragma once
// PNG writing for screenshots and pixel dumps.

#include <filesystem>
#include <vector>

#include "engine/math/color.h"

namespace engine {

// Saves width × height pixels given bottom row first as a PNG; false with a log entry on failure.
bool SavePng(const std::filesystem::path& path, int width, int height,
             const std::vector<Color32>& bottomUpPixels);

}  // namespace engine
