/*
 * Builds scene objects for the engine's primitive kinds and implements Crt::Pri. Pri creates the
 * object, has BuildPrimitiveMesh fill a mesh for it, adds a material and a collider suited to the
 * kind, and only then places, names and parents it. Mesh and material are made anew on each call,
 * so no two primitives share them. The three switches on the kind must stay in step: a kind
 * missing from them would still give an object, but one named Primitive, with no geometry built
 * and no collider.
 */
#include <array>

#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "game/Scripts/Other/Extentions/crt.h"
#include "game/math/msh.h"

namespace crowdpull {
namespace {

// Names both the scene object and its mesh. With no default label, a compiler that checks enum
// switches can report a kind without a case; a value outside the cases ends at Primitive.
const char* PrimitiveName(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Sphere:
      return "Sphere";
    case PrimitiveType::Capsule:
      return "Capsule";
    case PrimitiveType::Cylinder:
      return "Cylinder";
    case PrimitiveType::Cube:
      return "Cube";
    case PrimitiveType::Plane:
      return "Plane";
    case PrimitiveType::Quad:
      return "Quad";
  }
  return "Primitive";
}

// The engine's unit shapes: a 1-unit cube and sphere, a 2-high cylinder and capsule of radius
// 0.5, a 10 x 10 plane facing up and a 1 x 1 quad facing -z.
void BuildPrimitiveMesh(PrimitiveType type, Mesh& mesh) {
  switch (type) {
    case PrimitiveType::Sphere:
      Msh::UvSphere(mesh, 24, 16, 0.5f, true);
      break;
    case PrimitiveType::Cylinder:
      // Equal radii at both ends turn the cone into a cylinder.
      Msh::Cone(mesh, 24, 0.5f, 0.5f, 2.0f, true);
      break;
    case PrimitiveType::Capsule: {
      // A half circle, a straight side and a half circle, turned about the y axis.
      std::array<Vector2, 19> profile;
      // Angles -90 to 0 degrees in steps of 11.25 about (0, -0.5): from the pole (0, -1) out to
      // (0.5, -0.5). The profile runs from bottom to top.
      for (int i = 0; i < 9; ++i) {
        const float a = mathf::kPi * (-0.5f + 0.5f * float(i) / 8.0f);
        profile[size_t(i)] = Vector2(0.5f * std::cos(a), -0.5f + 0.5f * std::sin(a));
      }
      profile[9] = Vector2(0.5f, 0.0f);
      // Angles 10 to 90 degrees about (0, 0.5), ending at the pole (0, 1). 9 + 1 + 9 points fill
      // the 19 slots.
      for (int i = 0; i < 9; ++i) {
        const float a = mathf::kPi * 0.5f * float(i + 1) / 9.0f;
        profile[size_t(10 + i)] = Vector2(0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
      }
      Msh::RotModel(mesh, true, true, 24, profile, Tf());
      break;
    }
    case PrimitiveType::Cube:
      Msh::Box(mesh, Vector3::one());
      break;
    case PrimitiveType::Plane:
      // The corner order sets the facing: the first triangle's edges give (0, 0, 10) x (10, 0, 10)
      // = (0, 100, 0), which is up.
      Msh::VsTsUvRn(mesh, {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}, {0, 1, 2, 0, 2, 3},
                    {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
      break;
    case PrimitiveType::Quad:
      // Same index order as the plane; here (0, 1, 0) x (1, 1, 0) = (0, 0, -1).
      Msh::VsTsUvRn(mesh, {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
                    {0, 1, 2, 0, 2, 3}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
      break;
  }
  mesh.name = PrimitiveName(type);
}

}  // namespace

SceneObject* Crt::Pri(PrimitiveType type, const Tf& tf, const Color& col, std::string_view name,
                      Transform* parTf) {
  SceneObject* go = World::Current().CreateObject(PrimitiveName(type));
  auto mesh = std::make_shared<Mesh>();
  BuildPrimitiveMesh(type, *mesh);
  go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  auto material = std::make_shared<Material>("Standard");
  // All zero stands for "no colour given", so transparent black cannot be asked for; (1, 0, 0, 0)
  // is passed on as it is.
  material->SetColor("_Color", col == Color(0, 0, 0, 0) ? Color(1, 1, 1, 1) : col);
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  switch (type) {
    case PrimitiveType::Sphere:
      go->AddComponent<SphereCollider>();
      break;
    case PrimitiveType::Plane:
      go->AddComponent<BoxCollider>([](BoxCollider& b) { b.size = Vector3(10, 0, 10); });
      break;
    case PrimitiveType::Quad:
      go->AddComponent<BoxCollider>([](BoxCollider& b) { b.size = Vector3(1, 1, 0); });
      break;
    case PrimitiveType::Cube:
      go->AddComponent<BoxCollider>();
      break;
    case PrimitiveType::Capsule:
    case PrimitiveType::Cylinder:
      // A box around the round shape: diameter 1 and height 2, the extents of the unscaled mesh.
      go->AddComponent<BoxCollider>([](BoxCollider& b) { b.size = Vector3(1, 2, 1); });
      break;
  }
  Transform* t = go->transform();
  // Placed before it gets a parent, so tf.s acts as a world scale. Parented first to an object of
  // scale 2, a scale of 1 would come out as 2 in the world.
  t->SetPosition(tf.t);
  t->SetRotation(tf.q());
  t->SetLocalScale(tf.s);
  if (!name.empty()) go->SetName(name);
  if (parTf) t->SetParent(parTf, true);
  return go;
}

}  // namespace crowdpull
