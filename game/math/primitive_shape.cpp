/*
 * Regenerates a primitive's mesh on each update from the current fields. The mesh is created and
 * attached on the first pass, filled by the builder for the chosen type, and then moved by the
 * placement record. Placement changes the vertices in place, so it relies on the fresh build
 * before it.
 */
#include "game/math/primitive_shape.h"

#include <string>

#include "game/math/msh.h"

namespace crowdpull {

void PrimitiveShape::Update() { Rebuild(); }

void PrimitiveShape::Rebuild() {
  // Has to come first, because the mesh pointer is dereferenced on the next line.
  Msh::Init(mesh, go());
  Mesh& m = *mesh;
  bool built = true;
  switch (type) {
    case PrimitiveShapeType::Box:
      Msh::Box(m, boxSize);
      break;
    case PrimitiveShapeType::Cone:
      built = Msh::Cone(m, coneVertices, coneRadius1, coneRadius2, coneDepth, isVertexNormal);
      break;
    case PrimitiveShapeType::Cylinder:
      built = Msh::Cone(m, cylinderVertices, cylinderRadius, cylinderRadius, cylinderDepth,
                        isVertexNormal);
      break;
    case PrimitiveShapeType::UvSphere:
      built = Msh::UvSphere(m, uvSphereSegments, uvSphereRings, uvSphereRadius, isVertexNormal);
      break;
    case PrimitiveShapeType::IcoSphere:
      built = Msh::IcoSphere(m, icoSphereSubdivisions, icoSphereRadius);
      break;
    case PrimitiveShapeType::Torus:
      built = Msh::Torus(m, torusMajorSegments, torusMinorSegments, torusMajorRadius,
                         torusMinorRadius, isVertexNormal);
      break;
    default:
      m.Clear();
      built = false;
      break;
  }
  if (!built && !warned_) {
    Debug::LogWarning("PrimitiveShape on '" + go()->name() + "': type " +
                      std::to_string(static_cast<int>(type)) +
                      " cannot be built from these sides, segments, rings or subdivisions; the "
                      "mesh stays empty");
  }
  // A successful build rearms the warning, so a lasting bad setting is reported once and a later
  // one again.
  warned_ = !built;
  Msh::UpdTf(m, t);
}

}  // namespace crowdpull
