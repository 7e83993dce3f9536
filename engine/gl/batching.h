#pragma once
// Gathers what a camera sees into draw batches: one batch per run of instances that share a mesh
// and a draw state (everything of a material that changes how it draws except its main colour,
// which travels per instance). Opaque and alpha-tested queues draw batch by batch front to back;
// transparent queues draw back to front, merging only neighbours that match. No GL here.

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector4.h"
#include "engine/render/frustum.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {
class World;
class Renderer;
}  // namespace engine

namespace engine::gl {

struct DrawState {
  const Shader* shader = nullptr;
  std::shared_ptr<const Texture2D> texture;
  Vector4 texST{1, 1, 0, 0};  // scale xy, offset zw
  int srcBlend = 1, dstBlend = 0;
  bool zWrite = true;
  float cutoff = -1;  // alpha test threshold; < 0 none
  bool premultiply = false;
  float gloss = 0.5f, metallic = 0;
  bool specularHighlights = true;  // false: the light's highlight is left out
  Color emission = Color::black();
  int queue = 2000;

  bool transparent() const;
  bool blends() const { return !(srcBlend == 1 && dstBlend == 0); }
  bool operator==(const DrawState& o) const;
  static DrawState From(const Material& material);
};

struct Instance {
  Matrix4x4 model;
  Color color;
  float distance;  // from the camera
  const Renderer* renderer;
};

struct Batch {
  std::shared_ptr<const Mesh> mesh;
  int state;  // index into BatchList::states
  std::vector<Instance> instances;
  float sortDistance = 0;  // nearest (opaque) or farthest (transparent) instance
};

struct BatchList {
  std::vector<DrawState> states;
  std::vector<Batch> batches;  // in draw order
  // Shadow casters and receivers among the drawn renderers (for blob shadows).
  std::vector<const Renderer*> casters, receivers;
};

// Everything enabled and active in `world` that draws a mesh, seen from `cameraPos`. With
// `merge` false every instance gets a batch of its own (one draw per object). With `view`, what
// lies wholly outside that frustum is left out.
BatchList BuildBatches(World& world, const Vector3& cameraPos, bool merge,
                       const Frustum* view = nullptr);

}  // namespace engine::gl
