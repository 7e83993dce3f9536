#pragma once
// Blocks: flat-coloured boxes as children of a part, each spanning [min, max] in its parent's
// space, the way levels, walls and little figures are put together from boxes.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/math/math.h"

namespace engine {
class Mesh;
}  // namespace engine

namespace crowdpull::content::kit {

// A box mesh spanning [min, max] in its object's space (cached by extent).
std::shared_ptr<engine::Mesh> BoxMesh(const engine::Vector3& min, const engine::Vector3& max);
// An empty child at a local position.
engine::SceneObject* Part(engine::Transform* parent, std::string_view name,
                          const engine::Vector3& local = {});
// A child that draws a box of `color` spanning [min, max] in the parent's space.
engine::SceneObject* Block(engine::Transform* parent, std::string_view name,
                           const engine::Vector3& min, const engine::Vector3& max,
                           const engine::Color& color);
// The same without its top face, for a box whose top something else always covers: the hidden
// face would still cost its pixels every frame.
engine::SceneObject* CoveredBlock(engine::Transform* parent, std::string_view name,
                                  const engine::Vector3& min, const engine::Vector3& max,
                                  const engine::Color& color);

// Boxes of one colour drawn by a single child: the same picture as a Block per box, in one mesh
// (cached by the boxes' extents) and one object.
struct Box {
  engine::Vector3 min, max;
};
std::shared_ptr<engine::Mesh> BoxesMesh(const std::vector<Box>& boxes);
engine::SceneObject* Blocks(engine::Transform* parent, std::string_view name,
                            const std::vector<Box>& boxes, const engine::Color& color);

}  // namespace crowdpull::content::kit
