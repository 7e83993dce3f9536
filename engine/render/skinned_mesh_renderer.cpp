#include "engine/render/skinned_mesh_renderer.h"

#include "engine/core/log.h"

namespace engine {

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  ++weightsVersion_;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (!mesh_ || index < 0 || index >= mesh_->blendShapeCount()) {
    Debug::LogError("SkinnedMeshRenderer::SetBlendShapeWeight: blend shape " +
                    std::to_string(index) + " does not exist on mesh '" +
                    (mesh_ ? mesh_->name : std::string("(none)")) + "'");
    return;
  }
  if (weights_.size() <= size_t(index)) weights_.resize(size_t(index) + 1, 0.0f);
  if (weights_[size_t(index)] == weight) return;
  weights_[size_t(index)] = weight;
  ++weightsVersion_;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (index < 0 || size_t(index) >= weights_.size()) return 0.0f;
  return weights_[size_t(index)];
}

std::shared_ptr<Mesh> SkinnedMeshRenderer::BakeMesh() const {
  if (!mesh_) return nullptr;
  bool anyWeight = false;
  for (float w : weights_) anyWeight = anyWeight || w != 0;
  if (!anyWeight || mesh_->blendShapeCount() == 0) return mesh_;
  if (baked_ && bakedMeshVersion_ == mesh_->version() && bakedWeightsVersion_ == weightsVersion_)
    return baked_;
  std::vector<Vector3> v, n;
  mesh_->ApplyBlendShapes(weights_, v, n);
  if (!baked_) baked_ = std::make_shared<Mesh>(mesh_->name + " (Baked)");
  baked_->Clear();
  baked_->SetVertices(std::move(v));
  baked_->SetTriangles(mesh_->triangles());
  baked_->SetUV(mesh_->uv());
  baked_->SetNormals(std::move(n));
  baked_->SetColors(mesh_->colors());
  bakedMeshVersion_ = mesh_->version();
  bakedWeightsVersion_ = weightsVersion_;
  return baked_;
}

Bounds SkinnedMeshRenderer::localBounds() const {
  auto m = BakeMesh();
  return m ? m->bounds() : Bounds();
}

}  // namespace engine
