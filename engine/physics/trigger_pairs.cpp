// The trigger half of the physics step: which pairs touch, what changed since the last step, and
// delivering the enter and exit events.

#include <algorithm>
#include <limits>
#include <tuple>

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

void PhysicsWorld::SplitTriggers() {
  // The body holding the most triggers, when it holds enough of them to be worth a grid of its
  // own (a crowd of men on one body): pairs among its colliders never count.
  hasCrowd_ = false;
  crowdTriggers_.clear();
  otherTriggers_.assign(triggers_.begin(), triggers_.end());
  if (triggers_.size() < kCrowdMinimum) return;
  const RigidBody* candidate = nullptr;
  std::size_t votes = 0;
  for (std::uint32_t slot : triggers_) {  // majority vote: finds a body holding over half
    const RigidBody* body = proxies_[slot].body;
    if (votes == 0) candidate = body;
    votes += body == candidate ? 1 : std::size_t(-1);
  }
  std::size_t held = 0;
  for (std::uint32_t slot : triggers_) held += proxies_[slot].body == candidate;
  if (held * 2 <= triggers_.size()) return;
  hasCrowd_ = true;
  crowdBody_ = candidate;
  otherTriggers_.clear();
  for (std::uint32_t slot : triggers_)
    (proxies_[slot].body == candidate ? crowdTriggers_ : otherTriggers_).push_back(slot);
}

template <class Visit>
void PhysicsWorld::ForTriggersAround(const SpatialHash& grid, std::uint32_t self,
                                     const CellRange& range, Visit&& visit) {
  if (grid.empty()) return;
  // A pair is taken in the one cell holding the low corner of the two boxes' intersection, so
  // it is found once per bucket it shares (repeats from hash collisions are dropped by the pair
  // set).
  for (int z = range.z0; z <= range.z1; ++z)
    for (int y = range.y0; y <= range.y1; ++y)
      for (int x = range.x0; x <= range.x1; ++x)
        for (const SpatialHash::Entry& e : grid.Bucket(x, y, z)) {
          if (std::max(range.x0, e.x0) != x || std::max(range.y0, e.y0) != y ||
              std::max(range.z0, e.z0) != z || e.id == self)
            continue;
          visit(e.id);
        }
}

void PhysicsWorld::FindPairs() {
  found_.clear();
  if (triggers_.empty()) return;
  SplitTriggers();
  const float cellSize = SuggestCellSize(boxes_, triggers_, scratchSizes_);
  triggerGrid_.Build(boxes_, otherTriggers_, cellSize);
  oversized_.assign(triggerGrid_.oversized().begin(), triggerGrid_.oversized().end());
  // Only non-triggers off the crowd look among the crowd's triggers: without any, the crowd's
  // grid is not built, and only its oversized triggers are picked out.
  crowdGridBuilt_ = false;
  if (hasCrowd_)
    for (std::uint32_t slot : live_)
      if (!(proxies_[slot].flags & kTrigger) && proxies_[slot].body != crowdBody_) {
        crowdGridBuilt_ = true;
        break;
      }
  if (crowdGridBuilt_) {
    crowdGrid_.Build(boxes_, crowdTriggers_, cellSize);
    oversized_.insert(oversized_.end(), crowdGrid_.oversized().begin(),
                      crowdGrid_.oversized().end());
  } else {
    for (std::uint32_t slot : crowdTriggers_)
      if (!SpatialHash::FitsInGrid(triggerGrid_.RangeOf(boxes_[slot]))) oversized_.push_back(slot);
  }

  // Pairs with an oversized trigger: tested against everything.
  for (std::uint32_t big : oversized_) proxies_[big].flags |= kOversized;
  auto isOversizedTrigger = [&](std::uint32_t slot) { return proxies_[slot].flags & kOversized; };
  for (std::uint32_t big : oversized_)
    for (std::uint32_t other : live_) {
      if (other == big || (other < big && isOversizedTrigger(other))) continue;
      Consider(other, big);
    }

  // Every other collider against the triggers filed in the cells it covers. The crowd's members
  // look only among the other triggers; the others look among the crowd's triggers too unless
  // they are triggers themselves (then the crowd's members find them).
  for (std::uint32_t self : live_) {
    if (isOversizedTrigger(self)) continue;
    const bool selfTrigger = proxies_[self].flags & kTrigger;
    const bool inCrowd = hasCrowd_ && proxies_[self].body == crowdBody_;
    const CellRange range = triggerGrid_.RangeOf(boxes_[self]);
    if (range.count() > SpatialHash::kMaxCellsPerItem) {
      // A large non-trigger (triggers this large are oversized and handled above).
      for (std::uint32_t t : triggers_)
        if (!isOversizedTrigger(t)) Consider(self, t);
      continue;
    }
    const bool oncePerPair = selfTrigger && !inCrowd;  // both sides would find the pair
    ForTriggersAround(triggerGrid_, self, range, [&](std::uint32_t other) {
      if (!(oncePerPair && other < self)) Consider(self, other);
    });
    if (crowdGridBuilt_ && !inCrowd && !selfTrigger)
      ForTriggersAround(crowdGrid_, self, range,
                        [&](std::uint32_t other) { Consider(self, other); });
  }
  OrderFoundPairs();
}

void PhysicsWorld::OrderFoundPairs() {
  // The order pairs are found in is the order their events go out in, which the game's
  // callbacks may notice (two men at one gate in one step). It is kept to that of one grid of
  // all triggers scanned collider by collider, however the grids above are split: first each
  // oversized trigger (in slot order) against every collider; then each collider in slot order,
  // taking a trigger in the cell holding the low corner of the two cell ranges' intersection
  // (cells in z, y, x order; triggers of one cell in slot order), a pair of triggers from the
  // lower slot, a trigger and a non-trigger from the non-trigger.
  if (found_.size() < 2) return;
  constexpr int kFirst = std::numeric_limits<int>::min();
  ordered_.clear();
  for (std::uint64_t key : found_) {
    const auto a = std::uint32_t(key >> 32), b = std::uint32_t(key);  // a < b
    const std::uint8_t fa = proxies_[a].flags, fb = proxies_[b].flags;
    FoundPair p{key, 1, a, kFirst, kFirst, kFirst, b};
    if ((fa | fb) & kOversized) {
      p.pass = 0;
      p.finder = (fa & kOversized) ? a : b;
      p.other = p.finder == a ? b : a;
    } else {
      p.finder = (fa & kTrigger) && !(fb & kTrigger) ? b : a;
      p.other = p.finder == a ? b : a;
      const CellRange f = triggerGrid_.RangeOf(boxes_[p.finder]);
      if (f.count() <= SpatialHash::kMaxCellsPerItem) {
        const CellRange o = triggerGrid_.RangeOf(boxes_[p.other]);
        p.z = std::max(f.z0, o.z0);
        p.y = std::max(f.y0, o.y0);
        p.x = std::max(f.x0, o.x0);
      }
    }
    ordered_.push_back(p);
  }
  std::sort(ordered_.begin(), ordered_.end(), [](const FoundPair& l, const FoundPair& r) {
    return std::tie(l.pass, l.finder, l.z, l.y, l.x, l.other) <
           std::tie(r.pass, r.finder, r.z, r.y, r.x, r.other);
  });
  for (std::size_t i = 0; i < ordered_.size(); ++i) found_[i] = ordered_[i].key;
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
    if (auto* b = ComponentCast<Behaviour>(component.get())) receivers_.emplace_back(b);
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
