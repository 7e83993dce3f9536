/*
 * Applies blend shape weights to a mesh and shares the result between renderers that need the same
 * one. BakeMesh first tries the renderer's own last result, then a process-wide cache keyed by
 * mesh and weights, and only then bakes. Version counters on the mesh and the weights tell when a
 * result is stale.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <map>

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
  // Weights grow on demand with zeros in between: setting index 2 first gives three entries.
  if (weights_.size() <= size_t(index)) weights_.resize(size_t(index) + 1, 0.0f);
  // An unchanged weight leaves the version alone, so the baked mesh stays valid.
  if (weights_[size_t(index)] == weight) return;
  weights_[size_t(index)] = weight;
  ++weightsVersion_;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (index < 0 || size_t(index) >= weights_.size()) return 0.0f;
  return weights_[size_t(index)];
}

namespace {

// Baked meshes by source mesh and weights, shared while some renderer holds them.
struct BakeKey {
  // Serves only as an identity and doesn't keep the mesh alive; BakeEntry's source tells whether
  // the address still means the same mesh.
  const Mesh* mesh;
  std::vector<float> weights;  // without trailing zeros
  auto operator<=>(const BakeKey&) const = default;
};
struct BakeEntry {
  std::weak_ptr<const Mesh> source;
  uint64_t sourceVersion = 0;
  std::weak_ptr<const Mesh> baked;
};

std::map<BakeKey, BakeEntry>& BakeCache() {
  static std::map<BakeKey, BakeEntry> cache;
  return cache;
}

std::shared_ptr<const Mesh> Bake(const std::shared_ptr<Mesh>& source,
                                 const std::vector<float>& weights) {
  std::vector<Vector3> v, n;
  source->ApplyBlendShapes(weights, v, n);
  auto baked = std::make_shared<Mesh>(source->name + " (Baked)");
  // Vertices go first, as the other setters check their input against the vertex count.
  baked->SetVertices(std::move(v));
  baked->SetTriangles(source->triangles());
  baked->SetUV(source->uv());
  baked->SetNormals(std::move(n));
  baked->SetColors(source->colors());
  return baked;
}

}  // namespace

std::shared_ptr<const Mesh> SkinnedMeshRenderer::BakeMesh() const {
  if (!mesh_) return nullptr;
  // The key is normalised so that equal looks meet in one entry: weights {30, 0, 0} become {30}.
  BakeKey key{mesh_.get(), weights_};
  if (key.weights.size() > size_t(mesh_->blendShapeCount()))
    key.weights.resize(size_t(mesh_->blendShapeCount()));
  for (float& w : key.weights)
    if (w == 0) w = 0;  // -0 weighs the same
  while (!key.weights.empty() && key.weights.back() == 0) key.weights.pop_back();
  // Nothing to mix, so the source mesh itself is drawn and the hold on an earlier bake is dropped.
  if (key.weights.empty()) {
    baked_.reset();
    return mesh_;
  }
  if (baked_ && bakedMeshVersion_ == mesh_->version() && bakedWeightsVersion_ == weightsVersion_)
    return baked_;
  auto& cache = BakeCache();
  BakeEntry& entry = cache[key];
  std::shared_ptr<const Mesh> shared = entry.baked.lock();
  // If neither owner orders before the other, both share one control block. This tells the mesh
  // from a newer one allocated at a freed address.
  const bool sameSource = !entry.source.owner_before(mesh_) && !mesh_.owner_before(entry.source);
  if (!shared || !sameSource || entry.sourceVersion != mesh_->version()) {
    shared = Bake(mesh_, key.weights);
    entry = {mesh_, mesh_->version(), shared};
  }
  // This strong reference keeps the cached bake alive, as the cache holds only weak ones. It is
  // set before the sweep, which therefore spares this entry.
  baked_ = std::move(shared);
  bakedMeshVersion_ = mesh_->version();
  bakedWeightsVersion_ = weightsVersion_;
  // Forget the entries nobody draws any more, now and then.
  static size_t sweep = 0;
  if (++sweep % 256 == 0)
    std::erase_if(cache, [](const auto& e) { return e.second.baked.expired(); });
  return baked_;
}

Bounds SkinnedMeshRenderer::localBounds() const {
  auto m = BakeMesh();
  return m ? m->bounds() : Bounds();
}

}  // namespace engine
