#pragma once
// What every scene's set-up shares: a screen canvas laid out at the phone-shaped reference size,
// and a sun with the ambient light around it.

#include <string_view>

#include "engine/core/world.h"
#include "engine/math/math.h"

namespace crowdpull::content::kit {

// A screen-space canvas at least 540 × 960 units in both directions (one unit per pixel at
// 540 × 960): a wide screen gets more width, a tall phone more height, and nothing runs off
// either. Returns its object.
engine::SceneObject* CreateScreenCanvas(engine::World& w, std::string_view name,
                                        int sortingOrder = 0);

// A directional light turned by `euler` (degrees) at `intensity`; the render settings start
// again from their defaults with `ambient` as the ambient light.
engine::SceneObject* CreateSun(engine::World& w, engine::Vector3 euler, float intensity,
                               engine::Color ambient);

}  // namespace crowdpull::content::kit
