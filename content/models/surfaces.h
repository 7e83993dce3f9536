#pragma once
// Surfaces of the level's art: the tiled track and the soft shadow under a man. The plain ones
// (flat quads, colour materials, translucent panels) are the kit's, in content/kit/surfaces.h.

#include <memory>

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace crowdpull::content {

// The track's top: pale tinted tiles in a faint checker with seams between them; the texture
// holds two by two tiles.
std::shared_ptr<engine::Material> TrackTiles();

// A drawn-over-the-ground soft dark disc (texture with a radial falloff), blended.
std::shared_ptr<engine::Material> SoftShadow();

}  // namespace crowdpull::content
