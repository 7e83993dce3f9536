#pragma once
// MeshFilter: holds the mesh a MeshRenderer on the same object draws.

#include <memory>

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshFilter final : public Component {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    owned_ = false;
  }
  // This filter's own copy of the mesh, made on first use (editing it leaves the shared mesh and
  // other objects alone). Null when there is no mesh.
  std::shared_ptr<Mesh> mesh() {
    if (mesh_ && !owned_) {
      mesh_ = std::make_shared<Mesh>(*mesh_);
      owned_ = true;
    }
    return mesh_;
  }
  void SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    owned_ = true;
  }

 private:
  std::shared_ptr<Mesh> mesh_;
  bool owned_ = false;
};

}  // namespace engine
