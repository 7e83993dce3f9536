#pragma once
// What every scene's set-up shares: a screen canvas laid out at the phone-shaped reference size
// (at a landscape one on screens wider than tall), and a sun with the ambient light around it.

#include <string_view>

#include "engine/core/world.h"
#include "engine/math/math.h"

namespace crowdpull::content::kit {

// The canvas size a landscape screen is laid out at: 720 units tall, the height the tallest
// panel needs, so a desktop window or a turned phone shows the screens a third bigger than a
// portrait layout squeezed into its height would.
inline constexpr engine::Vector2 kLandscapeReference{1280, 720};

// A screen-space canvas at least 540 × 960 units in both directions (one unit per pixel at
// 540 × 960) on a portrait screen, at least 1280 × 720 on a landscape one: a wide screen gets
// more width, a tall phone more height, and nothing runs off either. Returns its object.
engine::SceneObject* CreateScreenCanvas(engine::World& w, std::string_view name,
                                        int sortingOrder = 0);

// A directional light turned by `euler` (degrees) at `intensity`; the render settings start
// again from their defaults with `ambient` as the ambient light.
engine::SceneObject* CreateSun(engine::World& w, engine::Vector3 euler, float intensity,
                               engine::Color ambient);

}  // namespace crowdpull::content::kit
