#pragma once
// Surfaces of the level's art: the tiled track, the soft shadow under a man, translucent panels,
// and flat quads whose texture coordinates count world units (so a tiled texture repeats at a
// fixed size however long the surface is).

#include <memory>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace crowdpull::content {

// An upward-facing quad of `size` (x by z) centred on its object's origin, its texture
// coordinates running 1 per `tile` units.
std::shared_ptr<engine::Mesh> FlatQuad(engine::Vector2 size, float tile);

// The track's top: pale tinted tiles in a faint checker with seams between them; the texture
// holds two by two tiles.
std::shared_ptr<engine::Material> TrackTiles();

// A drawn-over-the-ground soft dark disc (texture with a radial falloff), blended.
std::shared_ptr<engine::Material> SoftShadow();

// One shared opaque material per colour and name (the name tells the parts apart).
std::shared_ptr<engine::Material> ColourMaterial(const engine::Color& color, std::string_view name);

// A blended (see-through) material of `color`, its alpha the opacity; drawn after the opaque
// scene without writing depth. One per colour.
std::shared_ptr<engine::Material> Translucent(const engine::Color& color);

}  // namespace crowdpull::content
