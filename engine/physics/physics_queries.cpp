// Overlap and ray queries against the colliders as the last sync placed them.

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Below this many colliders a plain scan beats building the query grid.
constexpr std::size_t kLinearScanLimit = 32;

// Slab test: each axis narrows the stretch of the ray that can lie in the box, and an empty
// stretch is a miss. With origin 0, inverse 1 and a box from 2 to 4 on x, the stretch is 2 to 4; a
// maxDist of 1 leaves tNear 2 above tFar 1, a miss. A ray starting inside passes with tNear 0, so
// the shape test has to decide that case.
bool RayHitsBox(const Aabb& box, const Vector3& origin, const Vector3& inverseDir, float maxDist) {
  float tNear = 0, tFar = maxDist;
  for (int i = 0; i < 3; ++i) {
    const float o = i == 0 ? origin.x : i == 1 ? origin.y : origin.z;
    const float inv = i == 0 ? inverseDir.x : i == 1 ? inverseDir.y : inverseDir.z;
    const float lo = i == 0 ? box.min.x : i == 1 ? box.min.y : box.min.z;
    const float hi = i == 0 ? box.max.x : i == 1 ? box.max.y : box.max.z;
    // A ray parallel to this axis stays at o, so it is in the slab throughout or not at all.
    // Multiplying would give NaN when o lies exactly on a face.
    if (std::isinf(inv)) {
      if (o < lo || o > hi) return false;
      continue;
    }
    float t0 = (lo - o) * inv, t1 = (hi - o) * inv;
    if (t0 > t1) std::swap(t0, t1);
    tNear = std::fmax(tNear, t0);
    tFar = std::fmin(tFar, t1);
    if (tNear > tFar) return false;
  }
  return true;
}

}  // namespace

bool PhysicsWorld::Accepts(std::uint32_t slot, int layerMask, bool includeTriggers) const {
  const Proxy& proxy = proxies_[slot];
  // A removed collider's slot can still be listed in live_ and the query grid until the next sync;
  // its cleared flags turn it away here, before the collider pointer is used.
  if (!(proxy.flags & kLive)) return false;
  const Collider* c = colliders_[slot];
  if (!c || !c->enabled()) return false;
  if (!includeTriggers && c->isTrigger) return false;
  const SceneObject* object = c->gameObject();
  if (!(layerMask & (1 << object->layer()))) return false;
  return object->activeInHierarchy();
}

void PhysicsWorld::EnsureQueryGrid() {
  if (autoSyncTransforms) SyncAll();
  if (!queryGridDirty_) return;
  queryGridDirty_ = false;
  // An emptied grid is the signal for ForCandidates to scan live_ instead.
  if (live_.size() < kLinearScanLimit) {
    queryGrid_.Clear();
    return;
  }
  queryGrid_.Build(boxes_, live_, SuggestCellSize(boxes_, live_, scratchSizes_));
}

template <class Visit>
void PhysicsWorld::ForCandidates(const Aabb& box, Visit&& visit) {
  EnsureQueryGrid();
  const CellRange range = queryGrid_.RangeOf(box);
  // A box covering more cells than there are live colliders would cost more to walk than the plain
  // scan.
  if (queryGrid_.empty() || range.count() > (long long)live_.size()) {
    for (std::uint32_t slot : live_) visit(slot);
    return;
  }
  if (visited_.size() < colliders_.size()) visited_.resize(colliders_.size(), 0);
  // A new stamp makes all earlier marks stale without clearing the array. When the counter wraps
  // to 0 the marks are wiped, since old ones could match again, and 0 stays reserved for slots not
  // yet visited.
  if (++visitStamp_ == 0) {
    std::fill(visited_.begin(), visited_.end(), 0u);
    visitStamp_ = 1;
  }
  // A collider can be filed in several cells, and without this check it would be visited once for
  // each.
  auto once = [&](std::uint32_t slot) {
    if (visited_[slot] == visitStamp_) return;
    visited_[slot] = visitStamp_;
    visit(slot);
  };
  for (std::uint32_t slot : queryGrid_.oversized()) once(slot);
  for (int z = range.z0; z <= range.z1; ++z)
    for (int y = range.y0; y <= range.y1; ++y)
      for (int x = range.x0; x <= range.x1; ++x)
        for (const SpatialHash::Entry& e : queryGrid_.Bucket(x, y, z)) once(e.id);
}

void PhysicsWorld::Overlap(const WorldShape& shape, int layerMask, bool includeTriggers,
                           std::vector<Collider*>& out) {
  out.clear();
  hits_.clear();
  const Aabb box = shape.bounds();
  ForCandidates(box, [&](std::uint32_t slot) {
    if (Overlaps(box, boxes_[slot]) && ShapesOverlap(shape, shapes_[slot]) &&
        Accepts(slot, layerMask, includeTriggers))
      hits_.push_back(slot);
  });
  // Cells yield slots in no useful order; sorting makes the result the same whether the grid or
  // the scan found them.
  std::sort(hits_.begin(), hits_.end());
  for (std::uint32_t slot : hits_) out.push_back(colliders_[slot]);
}

bool PhysicsWorld::Check(const WorldShape& shape, int layerMask, bool includeTriggers) {
  bool any = false;
  const Aabb box = shape.bounds();
  ForCandidates(box, [&](std::uint32_t slot) {
    // The walk cannot be stopped early, so once something is found the remaining visits skip the
    // costly tests.
    if (!any && Overlaps(box, boxes_[slot]) && ShapesOverlap(shape, shapes_[slot]) &&
        Accepts(slot, layerMask, includeTriggers))
      any = true;
  });
  return any;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           int layerMask, bool includeTriggers, RaycastHit* nearest,
                           std::vector<RaycastHit>* all) {
  EnsureQueryGrid();
  if (all) all->clear();
  const Vector3 dir = direction.normalized();
  // Written as a negation so that a NaN maxDistance is refused along with negative ones. The list
  // was cleared above, so this exit leaves it empty.
  if (dir.sqrMagnitude() == 0 || !(maxDistance >= 0)) return false;
  const Vector3 inverse(1.0f / dir.x, 1.0f / dir.y, 1.0f / dir.z);
  bool found = false;
  RaycastHit best;
  for (std::uint32_t slot : live_) {
    if (!RayHitsBox(boxes_[slot], origin, inverse, maxDistance)) continue;
    float distance;
    Vector3 normal;
    if (!RayHitsShape(shapes_[slot], origin, dir, maxDistance, distance, normal)) continue;
    if (!Accepts(slot, layerMask, includeTriggers)) continue;
    const RaycastHit hit{origin + dir * distance, normal, distance, colliders_[slot]};
    if (all) all->push_back(hit);
    // The strict comparison keeps the lower slot when distances tie, and the stable sort below
    // settles ties the same way.
    if (!found || distance < best.distance) best = hit;
    found = true;
  }
  if (all)
    std::stable_sort(all->begin(), all->end(), [](const RaycastHit& a, const RaycastHit& b) {
      return a.distance < b.distance;
    });
  if (found && nearest) *nearest = best;
  return found;
}

}  // namespace engine
