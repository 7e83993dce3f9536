#pragma once
// Renderer: what draws an object. MeshRenderer draws the mesh of the object's MeshFilter; the
// skinned and trail renderers bring their own geometry.
//
// Materials: sharedMaterials() are the assets, possibly shared by many renderers. material()
// and materials() hand out this renderer's own copies, made on first use and kept, so changing
// them affects this renderer only.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Enabled and on an object active in the hierarchy.
  bool isVisibleCandidate() const;

  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;
  int sortingOrder = 0;

  // The first shared material (null when there is none).
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

  // This renderer's own instance of its first material, made from the shared one on first use
  // (named "<name> (Instance)"). A renderer without materials gets a new "Standard" one.
  std::shared_ptr<Material> material();
  void SetMaterial(std::shared_ptr<Material> material);
  // Own instances of every material slot.
  const std::vector<std::shared_ptr<Material>>& materials();

  // The mesh this renderer draws in local space (null when none).
  virtual std::shared_ptr<Mesh> drawnMesh() const { return nullptr; }
  // World-space box around what it draws.
  virtual Bounds bounds() const;
  // Local-space box of the drawn geometry.
  virtual Bounds localBounds() const;

  // A particle system draws its particles as instances of its mesh (engine/render/particle_
  // system.h) instead of one mesh at its object; known without a type look-up per frame.
  bool drawsParticles() const { return drawsParticles_; }

 protected:
  void OnAddedToObject() override;
  bool drawsParticles_ = false;

 private:
  Listing<Renderer> listing_;  // in its world's renderer registry
  void MakeInstance(size_t slot);
  bool enabled_ = true;
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> instanced_;
};

class MeshRenderer final : public Renderer {
 public:
  MeshRenderer();
  ~MeshRenderer() override;
  std::shared_ptr<Mesh> drawnMesh() const override;
};

// World-space box of a local box under a transform matrix.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& localToWorld);

}  // namespace engine
