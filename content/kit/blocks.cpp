/*
 * Makes box-shaped scene parts whose meshes are shared through static caches. Block and Blocks
 * hang a cached mesh and a colour material on a new child made by Part; CoveredBlock does the same
 * with a second cache of boxes without their tops. A cached mesh lives until the program ends and
 * may be in use by many objects, so code that wants to alter one has to copy it first.
 */
#include "content/kit/blocks.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "content/kit/surfaces.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "game/math/msh.h"

namespace crowdpull::content::kit {

using namespace engine;

// Msh::Box builds round the origin, so the vertices are then moved to the middle of the extent:
// from (0, 0, 0) to (2, 1, 4) the centre is (1, 0.5, 2), and x from -1 to 1 becomes 0 to 2. The
// bounds are worked out again because the move leaves the old ones behind.
std::shared_ptr<Mesh> BoxMesh(const Vector3& min, const Vector3& max) {
  static std::map<std::tuple<float, float, float, float, float, float>, std::shared_ptr<Mesh>>
      cache;
  auto& slot = cache[{min.x, min.y, min.z, max.x, max.y, max.z}];
  if (!slot) {
    slot = std::make_shared<Mesh>("Block");
    Msh::Box(*slot, max - min);
    std::vector<Vector3> vs = slot->vertices();
    const Vector3 centre = (min + max) * 0.5f;
    for (Vector3& v : vs) v = v + centre;
    slot->SetVertices(vs);
    slot->RecalculateBounds();
  }
  return slot;
}

// The key is six floats per box in list order, so the same boxes in another order make a second
// mesh.
std::shared_ptr<Mesh> BoxesMesh(const std::vector<Box>& boxes) {
  static std::map<std::vector<float>, std::shared_ptr<Mesh>> cache;
  std::vector<float> key;
  key.reserve(boxes.size() * 6);
  for (const Box& b : boxes)
    key.insert(key.end(), {b.min.x, b.min.y, b.min.z, b.max.x, b.max.y, b.max.z});
  auto& slot = cache[key];
  if (slot) return slot;
  std::vector<Vector3> vs, ns;
  std::vector<Vector2> uv;
  std::vector<int> ts;
  for (const Box& b : boxes) {
    // Each box exactly as BoxMesh makes it, its vertex numbers moved past the boxes before it.
    Mesh one;
    Msh::Box(one, b.max - b.min);
    const Vector3 centre = (b.min + b.max) * 0.5f;
    // Taken before this box's vertices go in: if the boxes before it brought 24, its triangle 0,
    // 1, 2 becomes 24, 25, 26.
    const int first = int(vs.size());
    for (const Vector3& v : one.vertices()) vs.push_back(v + centre);
    for (int t : one.triangles()) ts.push_back(first + t);
    ns.insert(ns.end(), one.normals().begin(), one.normals().end());
    uv.insert(uv.end(), one.uv().begin(), one.uv().end());
  }
  slot = std::make_shared<Mesh>("Blocks");
  Msh::VsTsNsUv(*slot, std::move(vs), std::move(ts), std::move(ns), std::move(uv));
  slot->RecalculateBounds();
  return slot;
}

// The child is created in World::Current(), so the parent has to belong to that world.
SceneObject* Part(Transform* parent, std::string_view name, const Vector3& local) {
  SceneObject* part = World::Current().CreateObject(name, parent);
  part->transform()->SetLocalPosition(local);
  return part;
}

SceneObject* Block(Transform* parent, std::string_view name, const Vector3& min, const Vector3& max,
                   const Color& color) {
  SceneObject* block = Part(parent, name);
  block->AddComponent<MeshFilter>()->SetSharedMesh(BoxMesh(min, max));
  block->AddComponent<MeshRenderer>()->SetSharedMaterial(ColourMaterial(color, "Ground"));
  return block;
}

SceneObject* CoveredBlock(Transform* parent, std::string_view name, const Vector3& min,
                          const Vector3& max, const Color& color) {
  static std::map<std::tuple<float, float, float, float, float, float>, std::shared_ptr<Mesh>>
      cache;
  auto& slot = cache[{min.x, min.y, min.z, max.x, max.y, max.z}];
  if (!slot) {
    // A copy, since BoxMesh's own result is shared with plain Blocks, which would lose their tops
    // too.
    slot = std::make_shared<Mesh>(*BoxMesh(min, max));
    // The top face's triangles are the ones whose corners all lie at the top.
    const std::vector<Vector3>& vs = slot->vertices();
    const std::vector<int>& all = slot->triangles();
    // The top is read from the vertices because half the size plus the centre can round to
    // something other than max.y, and the test below is for exact equality. A side triangle has at
    // least one corner at the bottom and is kept. The box needs some height: with min.y equal to
    // max.y every triangle would count as top.
    float top = vs.front().y;
    for (const Vector3& v : vs) top = std::max(top, v.y);
    std::vector<int> kept;
    for (size_t t = 0; t + 2 < all.size(); t += 3) {
      const bool onTop = vs[size_t(all[t])].y == top && vs[size_t(all[t + 1])].y == top &&
                         vs[size_t(all[t + 2])].y == top;
      if (!onTop) kept.insert(kept.end(), {all[t], all[t + 1], all[t + 2]});
    }
    slot->SetTriangles(std::move(kept));
  }
  SceneObject* block = Block(parent, name, min, max, color);
  block->GetComponent<MeshFilter>()->SetSharedMesh(slot);
  return block;
}

SceneObject* Blocks(Transform* parent, std::string_view name, const std::vector<Box>& boxes,
                    const Color& color) {
  SceneObject* blocks = Part(parent, name);
  blocks->AddComponent<MeshFilter>()->SetSharedMesh(BoxesMesh(boxes));
  blocks->AddComponent<MeshRenderer>()->SetSharedMaterial(ColourMaterial(color, "Ground"));
  return blocks;
}

}  // namespace crowdpull::content::kit
