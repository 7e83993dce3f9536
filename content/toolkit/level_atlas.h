#pragma once
// The "Roads" scene's atlas: four layouts drawn as pixels, each framed by a one-pixel red line,
// in two bands (reading order: the two at the top, then the two below).

#include <memory>

#include "engine/math/color.h"

namespace engine {
class Texture2D;
}

namespace crowdpull::content::toolkit {

inline const engine::Color kAtlasBorder{1, 0, 0, 1};
inline const engine::Color kAtlasEmpty{1, 1, 1, 1};

std::shared_ptr<engine::Texture2D> LevelAtlas();
int LevelAtlasLayouts();

}  // namespace crowdpull::content::toolkit
