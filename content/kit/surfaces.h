#pragma once
// Plain surfaces every scene can use: flat quads whose texture coordinates count world units (so a
// tiled texture repeats at a fixed size however long the surface is) and flat-coloured materials,
// opaque or see-through, shared per colour.

#include <memory>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace crowdpull::content::kit {

// An upward-facing quad of `size` (x by z) centred on its object's origin, its texture
// coordinates running 1 per `tile` units.
std::shared_ptr<engine::Mesh> FlatQuad(engine::Vector2 size, float tile);

// One shared opaque material per colour and name (the name tells the parts apart).
std::shared_ptr<engine::Material> ColourMaterial(const engine::Color& color, std::string_view name);

// A blended (see-through) material of `color`, its alpha the opacity; drawn after the opaque
// scene without writing depth. One per colour.
std::shared_ptr<engine::Material> Translucent(const engine::Color& color);

// Makes `m` blend: source alpha over what is drawn, no depth write, in the transparent queue.
void MakeBlended(engine::Material& m);

}  // namespace crowdpull::content::kit
