// The trigger half of the physics step: which pairs touch, what changed since the last step, and
// delivering the enter and exit events.

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {

inline void PhysicsWorld::Consider(std::uint32_t a, std::uint32_t b) {
  const RigidBody* bodyA = proxies_[a].body;
  const RigidBody* bodyB = proxies_[b].body;
  if (bodyA == bodyB) return;  // one body, or none at all
  if (!Overlaps(boxes_[a], boxes_[b])) return;
  if (!ShapesOverlap(shapes_[a], shapes_[b])) return;
  found_.push_back(Key(a, b));
}

void PhysicsWorld::FindPairs() {
  found_.clear();
  if (triggers_.empty()) return;
  triggerGrid_.Build(boxes_, triggers_, SuggestCellSize(boxes_, triggers_, scratchSizes_));

  // Pairs with an oversized trigger: tested against everything.
  const auto& oversized = triggerGrid_.oversized();
  for (std::uint32_t big : oversized) proxies_[big].flags |= kOversized;
  auto isOversizedTrigger = [&](std::uint32_t slot) { return proxies_[slot].flags & kOversized; };
  for (std::uint32_t big : oversized)
    for (std::uint32_t other : live_) {
      if (other == big || (other < big && isOversizedTrigger(other))) continue;
      Consider(other, big);
    }

  // Every other collider against the triggers filed in the cells it covers. A pair is taken in
  // the one cell holding the low corner of the two boxes' intersection, so it is found once per
  // bucket it shares (repeats from hash collisions are dropped by the pair set).
  for (std::uint32_t self : live_) {
    const bool selfTrigger = proxies_[self].flags & kTrigger;
    if (isOversizedTrigger(self)) continue;
    const CellRange range = triggerGrid_.RangeOf(boxes_[self]);
    if (range.count() > SpatialHash::kMaxCellsPerItem) {
      // A large non-trigger (triggers this large are oversized and handled above).
      for (std::uint32_t t : triggers_)
        if (!isOversizedTrigger(t)) Consider(self, t);
      continue;
    }
    for (int z = range.z0; z <= range.z1; ++z)
      for (int y = range.y0; y <= range.y1; ++y)
        for (int x = range.x0; x <= range.x1; ++x)
          for (const SpatialHash::Entry& e : triggerGrid_.Bucket(x, y, z)) {
            if (std::max(range.x0, e.x0) != x || std::max(range.y0, e.y0) != y ||
                std::max(range.z0, e.z0) != z)
              continue;
            if (e.id == self || (selfTrigger && e.id < self)) continue;
            Consider(self, e.id);
          }
  }
}

bool PhysicsWorld::StillCounts(std::uint32_t a, std::uint32_t b) const {
  const Proxy& pa = proxies_[a];
  const Proxy& pb = proxies_[b];
  if (!colliders_[a] || !colliders_[b]) return false;
  if (!(pa.flags & kLive) || !(pb.flags & kLive)) return false;
  if (!((pa.flags | pb.flags) & kTrigger)) return false;
  return pa.body != pb.body;
}

void PhysicsWorld::DiffPairs() {
  enters_.clear();
  exits_.clear();
  nextPairs_->Clear();
  for (std::uint64_t key : found_)
    if (nextPairs_->Insert(key) && !pairs_->Contains(key)) enters_.push_back(key);
  if (pairs_->size() > 0)
    for (std::uint64_t key : pairs_->slots()) {
      if (key == PairSet::kEmpty || nextPairs_->Contains(key)) continue;
      if (StillCounts(std::uint32_t(key >> 32), std::uint32_t(key))) exits_.push_back(key);
    }
  std::swap(pairs_, nextPairs_);

  // Handles now: callbacks may destroy colliders while the events go out.
  events_.clear();
  auto add = [&](std::uint64_t key, bool enter) {
    events_.push_back({Ref<Collider>(colliders_[key >> 32]),
                       Ref<Collider>(colliders_[std::uint32_t(key)]), enter});
  };
  for (std::uint64_t key : exits_) add(key, false);
  for (std::uint64_t key : enters_) add(key, true);
}

void PhysicsWorld::DeliverEvents(World& world) {
  if (events_.empty()) return;
  // Callbacks cannot run another step, but keep the list safe from re-entry all the same.
  std::vector<TriggerEvent> events;
  events.swap(events_);
  for (const TriggerEvent& e : events) {
    Send(world, e.a, e.b, e.enter);
    Send(world, e.b, e.a, e.enter);
  }
  events.clear();
  if (events_.empty()) events_.swap(events);
}

void PhysicsWorld::Send(World& world, const Ref<Collider>& self, const Ref<Collider>& other,
                        bool enter) {
  Collider* c = self.get();
  if (!c || !other) return;
  SceneObject* object = c->gameObject();
  if (!object->activeInHierarchy()) return;
  SendToObject(world, object, other.get(), enter);
  if (!self || !other) return;
  RigidBody* body = c->attachedRigidbody();
  if (body && body->gameObject() != object && body->gameObject()->activeInHierarchy())
    SendToObject(world, body->gameObject(), other.get(), enter);
}

void PhysicsWorld::SendToObject(World& world, SceneObject* object, Collider* other, bool enter) {
  const Ref<Collider> otherRef(other);
  // A copy of the receivers: callbacks may add or destroy components.
  const std::size_t first = receivers_.size();
  for (auto& component : object->components())
    if (auto* b = dynamic_cast<Behaviour*>(component.get())) receivers_.emplace_back(b);
  const std::size_t last = receivers_.size();
  for (std::size_t i = first; i < last; ++i) {
    Behaviour* b = receivers_[i].get();
    if (!b || !otherRef || !b->gameObject()->activeInHierarchy()) continue;
    if (enter)
      world.Guard(b, "OnTriggerEnter", [&] { b->OnTriggerEnter(other); });
    else
      world.Guard(b, "OnTriggerExit", [&] { b->OnTriggerExit(other); });
  }
  receivers_.resize(first);
}

}  // namespace engine
