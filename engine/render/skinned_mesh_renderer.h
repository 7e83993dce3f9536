#pragma once
// SkinnedMeshRenderer: draws its own mesh with the mesh's blend shapes mixed in by weight.

#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);

  // Weight of blend shape `index` on the mesh's 0-100 scale. An index the mesh lacks is
  // reported in the log and ignored (reads give 0).
  void SetBlendShapeWeight(int index, float weight);
  float GetBlendShapeWeight(int index) const;
  const std::vector<float>& blendShapeWeights() const { return weights_; }
  // Rises whenever a weight or the mesh changes.
  uint64_t weightsVersion() const { return weightsVersion_; }

  // The mesh with the current weights applied, rebuilt only when the mesh or a weight changed.
  // Renderers of one mesh at the same weights share one baked mesh (so they draw as one
  // instanced batch and upload once); it is read-only for that reason. Null without a mesh.
  std::shared_ptr<const Mesh> BakeMesh() const;

  std::shared_ptr<Mesh> drawnMesh() const override { return mesh_; }
  Bounds localBounds() const override;

 private:
  std::shared_ptr<Mesh> mesh_;
  std::vector<float> weights_;
  uint64_t weightsVersion_ = 1;
  mutable std::shared_ptr<const Mesh> baked_;
  mutable uint64_t bakedMeshVersion_ = 0, bakedWeightsVersion_ = 0;
};

}  // namespace engine
