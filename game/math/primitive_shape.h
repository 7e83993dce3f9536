#pragma once
// PrimitiveShape: rebuilds one primitive mesh every frame from its fields and places it by the
// record `t`, so edits to the fields show at once. The object needs a MeshFilter and a
// MeshRenderer.

#include <array>
#include <memory>
#include <string_view>

#include "engine/render/mesh.h"
#include "game/Scripts/Main/enum_names.h"
#include "game/frame/mb.h"
#include "game/math/tf.h"

namespace crowdpull {

enum class PrimitiveShapeType : int32_t {
  Box = 0,
  Cone = 1,
  Cylinder = 2,
  UvSphere = 3,
  IcoSphere = 4,
  Torus = 5
};

template <>
struct EnumInfo<PrimitiveShapeType> {
  static constexpr std::array values{PrimitiveShapeType::Box,       PrimitiveShapeType::Cone,
                                     PrimitiveShapeType::Cylinder,  PrimitiveShapeType::UvSphere,
                                     PrimitiveShapeType::IcoSphere, PrimitiveShapeType::Torus};
  static constexpr std::array<std::string_view, 6> names{"Box",      "Cone",      "Cylinder",
                                                         "UvSphere", "IcoSphere", "Torus"};
};

class PrimitiveShape : public MB {
 public:
  PrimitiveShapeType type = PrimitiveShapeType::Box;
  bool isVertexNormal = true;  // smooth shading (shared vertices); false: flat
  Tf t;                        // placement applied to the built mesh
  Vector3 boxSize{1.0f, 1.0f, 1.0f};
  int cylinderVertices = 32;
  float cylinderRadius = 0.5f;
  float cylinderDepth = 1.0f;
  int coneVertices = 32;
  float coneRadius1 = 0.5f;  // bottom
  float coneRadius2 = 0.0f;  // top
  float coneDepth = 1.0f;
  int uvSphereSegments = 32;
  int uvSphereRings = 16;
  float uvSphereRadius = 0.5f;
  int icoSphereSubdivisions = 2;
  float icoSphereRadius = 0.5f;
  int torusMajorSegments = 48;
  int torusMinorSegments = 12;
  float torusMajorRadius = 0.5f;
  float torusMinorRadius = 0.125f;
  std::shared_ptr<Mesh> mesh;  // none until first built

  void Update() override;
  // The build of one frame: prepare, build by type, place.
  void Rebuild();

 private:
  bool warned_ = false;  // the current counts were already reported as unusable
};

}  // namespace crowdpull
