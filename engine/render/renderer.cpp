/*
 * Manages a renderer's material slots and works out the boxes around what it draws. materials_ and
 * instanced_ run in parallel, one flag per slot telling whether the slot already holds this
 * renderer's own material. Setting shared materials clears the flags, and asking for own materials
 * copies the unflagged slots through MakeInstance. Bounds start from the drawn mesh in local space
 * and are then carried into world space.
 */
#include "engine/render/renderer.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_filter.h"

namespace engine {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::OnAddedToObject() { listing_.Join(this); }

bool Renderer::isVisibleCandidate() const {
  return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    instanced_.push_back(false);
  } else {
    materials_[0] = std::move(material);
    instanced_[0] = false;
  }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  instanced_.assign(materials_.size(), false);
}

// The slot must exist in both vectors. An empty slot gets a new "Standard" material instead of a
// copy, so the slot is non-null afterwards unless it was flagged while null.
void Renderer::MakeInstance(size_t slot) {
  if (instanced_[slot]) return;
  auto& m = materials_[slot];
  if (m) {
    m = std::make_shared<Material>(*m);
    m->name += " (Instance)";
  } else {
    m = std::make_shared<Material>(Shader::Find("Standard"));
  }
  instanced_[slot] = true;
}

std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty()) {
    // An empty slot gives MakeInstance something to fill.
    materials_.push_back(nullptr);
    instanced_.push_back(false);
  }
  MakeInstance(0);
  return materials_[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  SetSharedMaterial(std::move(material));
  // Has to come after SetSharedMaterial, which makes sure slot 0 exists but clears its flag. With
  // the flag set, material() returns this very object rather than a copy.
  instanced_[0] = true;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i) MakeInstance(i);
  return materials_;
}

Bounds Renderer::localBounds() const {
  auto mesh = drawnMesh();
  return mesh ? mesh->bounds() : Bounds();
}

Bounds Renderer::bounds() const {
  const Bounds local = localBounds();
  if (!gameObject()) return local;
  return TransformBounds(local, transform()->localToWorldMatrix());
}

Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
  const Vector3 center = m.MultiplyPoint3x4(local.center);
  const Vector3 e = local.extents;
  Vector3 extents;
  for (int row = 0; row < 3; ++row) {
    // Absolute values add up the reach of each local axis, so the box still encloses its turned
    // corners. Extents (3, 1, 0) turned 90 degrees about z become (1, 3, 0).
    extents[row] =
        std::abs(m(row, 0)) * e.x + std::abs(m(row, 1)) * e.y + std::abs(m(row, 2)) * e.z;
  }
  Bounds b;
  b.center = center;
  b.extents = extents;
  return b;
}

MeshRenderer::MeshRenderer() = default;
MeshRenderer::~MeshRenderer() = default;

std::shared_ptr<Mesh> MeshRenderer::drawnMesh() const {
  if (!gameObject()) return nullptr;
  auto* filter = GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh() : nullptr;
}

}  // namespace engine
