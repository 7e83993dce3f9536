/*
 * Turns window points into rays, picks the object a ray meets and outlines a selection. Picking
 * and outlining apply the same renderer tests and use bounds, not triangles, so a ray through a
 * box's empty corner still hits.
 */
#include "engine/inspector/scene_pick.h"

#include <limits>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// Taking only unset bits draws each edge once: 8 * 3 / 2 = 12 lines.
void OutlineBox(const Bounds& b) {
  const Vector3 lo = b.min(), hi = b.max();
  // Bits 0, 1 and 2 choose hi over lo on x, y and z: corner 5 is (hi.x, lo.y, hi.z).
  auto corner = [&](int i) {
    return Vector3((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
  };
  // Corners differing in exactly one bit share an edge; drawn over everything, so a selection
  // behind a wall still shows.
  for (int i = 0; i < 8; ++i)
    for (int bit : {1, 2, 4})
      if (!(i & bit)) DebugDraw::Line(corner(i), corner(i | bit), kSelectionOutline, 0, false);
}

int OutlineTree(SceneObject* o) {
  // Stops the descent, so children of an inactive object are skipped too.
  if (!o->activeInHierarchy()) return 0;
  int drawn = 0;
  for (Renderer* r : o->GetComponents<Renderer>())
    if (r->isVisibleCandidate() && r->drawnMesh()) {
      OutlineBox(r->bounds());
      ++drawn;
    }
  for (Transform* child : o->transform()->children()) drawn += OutlineTree(child->gameObject());
  return drawn;
}

}  // namespace

SceneObject* PickObject(World& world, const Ray& ray) {
  SceneObject* best = nullptr;
  float nearest = std::numeric_limits<float>::infinity();
  for (Renderer* r : world.FindObjectsOfType<Renderer>()) {
    if (!r->isVisibleCandidate() || !r->drawnMesh()) continue;
    float distance = 0;
    // A ray starting inside a box gets distance 0 and beats boxes ahead; ties keep the first
    // found.
    if (r->bounds().IntersectRay(ray, distance) && distance < nearest) {
      nearest = distance;
      best = r->gameObject();
    }
  }
  return best;
}

bool ViewRay(World& world, float windowX, float windowY, Ray& ray) {
  for (Camera* cam : world.FindObjectsOfType<Camera>()) {
    if (!cam->enabled() || cam->gameObject()->tag() != "MainCamera") continue;
    // Flips y to point up: at height 600, 100 becomes 500.
    ray = cam->ScreenPointToRay({windowX, float(world.screenHeight()) - windowY, 0});
    return true;
  }
  return false;
}

int DrawSelectionOutline(SceneObject* object) { return object ? OutlineTree(object) : 0; }

}  // namespace engine
