/*
 * Cuts the sea's flat square into quads around the blocks that stand in it. SeaHolesAt turns the
 * world's covers into sorted rectangles in the sea's own x and z; SeaSurface lays a grid through
 * their edges and emits the cells that no hole contains. The two share no state, so a caller can
 * compare hole lists and rebuild the mesh only on a change.
 */
#include "content/main/sea.h"

#include <algorithm>
#include <tuple>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "game/math/msh.h"

namespace crowdpull::content {

using namespace engine;

// All four edges take part, so holes that tie are equal and the sorted order does not depend on
// the registry's.
bool SeaHole::operator<(const SeaHole& o) const {
  return std::tie(x0, z0, x1, z1) < std::tie(o.x0, o.z0, o.x1, o.z1);
}

void SeaSurface(Mesh& mesh, float size, float top, const std::vector<SeaHole>& holes) {
  const float h = size * 0.5f;
  std::vector<Vector3> vs, ns;
  std::vector<Vector2> uv;
  std::vector<int> ts;
  auto quad = [&](float x0, float x1, float z0, float z1) {
    const int first = int(vs.size());
    for (const Vector3& p :
         {Vector3{x0, top, z0}, Vector3{x0, top, z1}, Vector3{x1, top, z1}, Vector3{x1, top, z0}}) {
      vs.push_back(p);
      ns.push_back({0, 1, 0});
      // Taken from the position in the whole square, not in the cell, so the texture runs on
      // unbroken between quads: u goes from 0.25 to 0.5, v from 2/3 to 1.
      uv.push_back({0.25f + 0.25f * (p.x / size + 0.5f), 2.0f / 3 + (p.z / size + 0.5f) / 3});
    }
    for (int i : {0, 1, 3, 3, 1, 2}) ts.push_back(first + i);  // clockwise seen from above
  };
  // A grid on every side of every hole, without the cells inside one: neighbouring cells share
  // whole edges (no corner of one lies inside an edge of another), so no pixel falls between.
  auto lines = [&](float SeaHole::*lo, float SeaHole::*hi) {
    std::vector<float> at = {-h, h};
    for (const SeaHole& o : holes)
      for (float v : {o.*lo, o.*hi}) at.push_back(std::clamp(v, -h, h));
    std::sort(at.begin(), at.end());
    // Two equal lines would make a cell of no width.
    at.erase(std::unique(at.begin(), at.end()), at.end());
    return at;
  };
  const std::vector<float> xs = lines(&SeaHole::x0, &SeaHole::x1);
  const std::vector<float> zs = lines(&SeaHole::z0, &SeaHole::z1);
  for (size_t i = 0; i + 1 < xs.size(); ++i)
    for (size_t k = 0; k + 1 < zs.size(); ++k) {
      const float xa = xs[i], xb = xs[i + 1], za = zs[k], zb = zs[k + 1];
      // Hole edges are grid lines, so a cell lies wholly inside a hole or wholly outside. With
      // size 100 and one hole at x -5..5, z 0..50, the grid has 3 by 2 cells; one is dropped and
      // five are drawn.
      const bool inHole = std::any_of(holes.begin(), holes.end(), [&](const SeaHole& o) {
        return o.x0 <= xa && o.x1 >= xb && o.z0 <= za && o.z1 >= zb;
      });
      if (!inHole) quad(xa, xb, za, zb);
    }
  Msh::VsTsNsUv(mesh, std::move(vs), std::move(ts), std::move(ns), std::move(uv));
  mesh.RecalculateBounds();
}

std::vector<SeaHole> SeaHolesAt(World& world, const Vector3& seaPosition, float top, float inset) {
  std::vector<SeaHole> holes;
  for (SeaCover* cover : world.registry<SeaCover>().all()) {
    const Renderer* r = cover->GetComponent<Renderer>();
    if (!cover->isActiveAndEnabled() || !r || !r->isVisibleCandidate()) continue;
    // Its bounds are its footprint only while it is not turned.
    if (Quaternion::Angle(cover->transform()->rotation(), Quaternion::identity()) > 0.01f) continue;
    const Bounds b = r->bounds();
    if (b.min().y >= top || b.max().y <= top) continue;
    const SeaHole hole{b.min().x + inset - seaPosition.x, b.min().z + inset - seaPosition.z,
                       b.max().x - inset - seaPosition.x, b.max().z - inset - seaPosition.z};
    // The inset can use up a narrow block: 0.8 wide with an inset of 0.5 gives x1 below x0, so no
    // hole.
    if (hole.x1 > hole.x0 && hole.z1 > hole.z0) holes.push_back(hole);
  }
  std::sort(holes.begin(), holes.end());
  return holes;
}

}  // namespace crowdpull::content
