/*
 * Turns a shape and a PrimitiveSpec into a finished object: CreatePrimitive places it, MeshOf
 * picks the mesh and AddCollider adds a matching collider if one is asked for. Size goes into the
 * mesh and the collider separately, not into the object's scale, so both functions have to read
 * spec.size the same way.
 */
#include "content/kit/primitive.h"

#include <map>
#include <memory>

#include "content/kit/blocks.h"
#include "content/kit/surfaces.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "game/math/msh.h"

namespace crowdpull::content::kit {

using namespace engine;

namespace {

// Spheres by diameter, shared like the boxes.
std::shared_ptr<Mesh> SphereMesh(float diameter) {
  // Keyed by the exact diameter; the mesh is shared by every sphere of that size and must not be
  // altered in place.
  static std::map<float, std::shared_ptr<Mesh>> cache;
  auto& slot = cache[diameter];
  if (!slot) {
    slot = std::make_shared<Mesh>("Sphere");
    Msh::UvSphere(*slot, 24, 16, diameter * 0.5f, true);
    slot->RecalculateBounds();
  }
  return slot;
}

// A sphere reads size.x alone and a plane ignores size.y. A cube leaves the switch for BoxMesh,
// centred on the origin, and so shares its cache with the blocks.
std::shared_ptr<Mesh> MeshOf(Shape shape, Vector3 size) {
  switch (shape) {
    case Shape::Sphere:
      return SphereMesh(size.x);
    case Shape::Plane:
      return FlatQuad({size.x, size.z}, 1);
    case Shape::Cube:
      break;
  }
  return BoxMesh(size * -0.5f, size * 0.5f);
}

void AddCollider(SceneObject& o, Shape shape, const PrimitiveSpec& spec) {
  if (spec.collider == Collide::None) return;
  const bool trigger = spec.collider == Collide::Trigger;
  if (shape == Shape::Sphere) {
    o.AddComponent<SphereCollider>([&](SphereCollider& s) {
      s.radius = spec.size.x * 0.5f;
      s.isTrigger = trigger;
    });
    return;
  }
  // A plane collides as a thin slab under its face.
  const bool plane = shape == Shape::Plane;
  o.AddComponent<BoxCollider>([&](BoxCollider& b) {
    // For a plane of 4 by 6 the box is 4 x 0.1 x 6 with its centre at -0.05: it fills y from -0.1
    // to 0, its top level with the drawn face.
    b.size = plane ? Vector3(spec.size.x, 0.1f, spec.size.z) : spec.size;
    b.center = plane ? Vector3(0, -0.05f, 0) : Vector3();
    b.isTrigger = trigger;
  });
}

}  // namespace

SceneObject* CreatePrimitive(World& w, Shape shape, std::string_view name,
                             const PrimitiveSpec& spec) {
  SceneObject* o = w.CreateObject(name, spec.parent);
  Transform* t = o->transform();
  t->SetLocalPosition(spec.position);
  t->SetLocalRotation(Quaternion::Euler(spec.euler.x, spec.euler.y, spec.euler.z));
  o->AddComponent<MeshFilter>()->SetSharedMesh(MeshOf(shape, spec.size));
  o->AddComponent<MeshRenderer>()->SetSharedMaterial(ColourMaterial(spec.color, name));
  if (spec.body)
    o->AddComponent<RigidBody>([](RigidBody& b) {
      b.isKinematic = true;
      b.useGravity = false;
    });
  AddCollider(*o, shape, spec);
  return o;
}

}  // namespace crowdpull::content::kit
