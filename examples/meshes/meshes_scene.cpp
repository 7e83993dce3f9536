// Meshes: the procedural meshes side by side, each rebuilt from its fields every frame by a
// PrimitiveShape (open the inspector with F2 under --editor and change a count or a radius), each
// in a hue of its own, turning slowly.

#include "content/kit/primitive.h"
#include "content/kit/view.h"
#include "engine/core/world.h"
#include "game/frame/field.h"
#include "game/frame/mb.h"
#include "game/math/col.h"
#include "game/math/primitive_shape.h"

namespace crowdpull::content {
namespace {

using namespace engine;

class Turn : public MB {
 public:
  float degreesPerSecond = 30;
  void Update() override {
    tf()->SetRotation(Quaternion::Euler(0, degreesPerSecond * DT(), 0) * tf()->rotation());
  }
};

// What the inspector shows and edits: the turn's speed and the shapes' counts and sizes.
const bool kFields = [] {
  using R = FieldRegistry;
  using P = PrimitiveShape;
  R::Add<Turn>("degreesPerSecond", &Turn::degreesPerSecond);
  R::Add<P>("isVertexNormal", &P::isVertexNormal);
  R::Add<P>("boxSize", &P::boxSize);
  R::Add<P>("coneVertices", &P::coneVertices);
  R::Add<P>("coneRadius2", &P::coneRadius2);
  R::Add<P>("cylinderVertices", &P::cylinderVertices);
  R::Add<P>("uvSphereSegments", &P::uvSphereSegments);
  R::Add<P>("uvSphereRings", &P::uvSphereRings);
  R::Add<P>("icoSphereSubdivisions", &P::icoSphereSubdivisions);
  R::Add<P>("torusMajorSegments", &P::torusMajorSegments);
  R::Add<P>("torusMinorRadius", &P::torusMinorRadius);
  return true;
}();

}  // namespace

void BuildMeshesScene(World& w) {
  kit::BuildView(w, {0, 0, 0}, {4.5f, 3.5f}, 40);
  kit::CreatePrimitive(w, kit::Shape::Plane, "Ground",
                       {.size = {11, 0, 9}, .color = {0.36f, 0.4f, 0.48f, 1}});
  kit::BuildHint(w, "Procedural meshes: box, cone, cylinder, UV sphere, ico sphere, torus");
  const auto& types = EnumInfo<PrimitiveShapeType>::values;
  for (size_t i = 0; i < types.size(); ++i) {
    const float x = -3.2f + 3.2f * float(i % 3), z = i < 3 ? 1.6f : -1.6f;
    SceneObject* o =
        kit::CreatePrimitive(w, kit::Shape::Cube, EnumInfo<PrimitiveShapeType>::names[i],
                             {.position = {x, 0.9f, z},
                              .size = {1.6f, 1.6f, 1.6f},
                              .color = Col::HsvRgb(float(i) / float(types.size()), 0.6f, 0.95f)});
    o->AddComponent<PrimitiveShape>([&](PrimitiveShape& p) {
      p.type = types[i];
      p.boxSize = {1.4f, 1.4f, 1.4f};
      p.cylinderRadius = p.coneRadius1 = p.uvSphereRadius = p.icoSphereRadius = 0.8f;
      p.cylinderDepth = p.coneDepth = 1.6f;
      p.torusMajorRadius = 0.65f;
      p.torusMinorRadius = 0.22f;
    });
    o->AddComponent<Turn>([&](Turn& t) { t.degreesPerSecond = 20 + 8 * float(i); });
  }
}

}  // namespace crowdpull::content
