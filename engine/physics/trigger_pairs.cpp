// The trigger half of the physics step: which pairs touch, what changed since the last step, and
// delivering the enter and exit events.

#include <algorithm>
#include <tuple>

#include "engine/core/behaviour.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {

// Inlined into each lookup loop, as it runs for every candidate; only two boxes of which one is
// turned take a call.
[[gnu::always_inline]] inline void PhysicsWorld::Consider(std::uint32_t a, std::uint32_t b) {
  if (proxies_[a].body == proxies_[b].body) return;  // one body, or none at all
  if (!Overlaps(boxes_[a], boxes_[b])) return;
  const WorldShape& sa = shapes_[a];
  const WorldShape& sb = shapes_[b];
  const bool turnedBoxes =
      sa.kind == ShapeKind::Box && sb.kind == ShapeKind::Box && !(sa.axisAligned && sb.axisAligned);
  if (turnedBoxes ? TurnedBoxesTouching(a, b) : ShapesOverlap(sa, sb)) found_.push_back(Key(a, b));
}

const SpatialHash& PhysicsWorld::ScanGrid() {
  if (!scanGridReady_) {
    scanGrid_.SetCellSize(SuggestCellSize(boxes_, triggers_, scratchSizes_, scanMedian_));
    scanGridReady_ = true;
  }
  return scanGrid_;
}

CellRange PhysicsWorld::ScanRange(std::uint32_t slot) {
  const SpatialHash& grid = ScanGrid();
  // Only triggers are kept, as they mostly stand, and not those of a crowd on the move: what
  // finds them, and such a crowd, changes every step.
  const Proxy& proxy = proxies_[slot];
  if (!(proxy.flags & kTrigger) || (hasCrowd_ && proxy.body == crowdBody_ && crowdMoving_))
    return grid.RangeOf(boxes_[slot]);
  if (scanRanges_.size() < boxes_.size()) scanRanges_.resize(boxes_.size());
  KeptRange& kept = scanRanges_[slot];
  if (kept.version != versions_[slot] || kept.cellSize != grid.cellSize())
    kept = {grid.RangeOf(boxes_[slot]), grid.cellSize(), versions_[slot]};
  return kept.range;
}

// A trigger too large for the cells of the single scanned grid: the scan tests it against every
// collider before the cells.
bool PhysicsWorld::ScanOversized(std::uint32_t slot) {
  return (proxies_[slot].flags & kTrigger) && !SpatialHash::FitsInGrid(ScanRange(slot));
}

bool PhysicsWorld::TurnedBoxesTouching(std::uint32_t a, std::uint32_t b) {
  const WorldShape& sa = shapes_[a];
  const WorldShape& sb = shapes_[b];
  // The separating-axis test may round differently either way round, so it runs with the pair
  // in the order the single-grid scan tests it: an oversized trigger second (the later of two
  // first), else a non-trigger first, else a crowd member first, else the lower slot first.
  const bool bigA = ScanOversized(a), bigB = ScanOversized(b);
  bool aFirst;
  if (bigA || bigB) {
    aFirst = bigA && bigB ? a > b : bigB;
  } else if ((proxies_[a].flags & kTrigger) != (proxies_[b].flags & kTrigger)) {
    aFirst = !(proxies_[a].flags & kTrigger);
  } else if (hasCrowd_ && (proxies_[a].body == crowdBody_) != (proxies_[b].body == crowdBody_)) {
    aFirst = proxies_[a].body == crowdBody_;
  } else {
    aFirst = a < b;
  }
  return aFirst ? ShapesOverlap(sa, sb) : ShapesOverlap(sb, sa);
}

void PhysicsWorld::SplitTriggers() {
  // The body holding the most triggers, when it holds enough of them to be worth an index of its
  // own (a crowd of men on one body): pairs among its colliders never count.
  const bool hadCrowd = hasCrowd_;
  const RigidBody* hadBody = crowdBody_;
  hasCrowd_ = false;
  if (triggers_.size() >= kCrowdMinimum) {
    const RigidBody* candidate = nullptr;
    std::size_t votes = 0;
    for (std::uint32_t slot : triggers_) {  // majority vote: finds a body holding over half
      const RigidBody* body = proxies_[slot].body;
      if (votes == 0) candidate = body;
      votes += body == candidate ? 1 : std::size_t(-1);
    }
    std::size_t held = 0;
    for (std::uint32_t slot : triggers_) held += proxies_[slot].body == candidate;
    if (held * 2 > triggers_.size()) {
      hasCrowd_ = true;
      crowdBody_ = candidate;
    }
  }
  crowdTriggers_.clear();
  crowdSolids_.clear();
  others_.clear();
  otherTriggers_.clear();
  otherSolids_.clear();
  for (std::uint32_t slot : live_) {
    const bool trigger = proxies_[slot].flags & kTrigger;
    if (hasCrowd_ && proxies_[slot].body == crowdBody_) {
      (trigger ? crowdTriggers_ : crowdSolids_).push_back(slot);
    } else {
      others_.push_back(slot);
      (trigger ? otherTriggers_ : otherSolids_).push_back(slot);
    }
  }
  if (hadCrowd != hasCrowd_ || (hasCrowd_ && hadBody != crowdBody_)) {
    otherIndex_.Forget();
    crowdIndex_.Forget();
  }
}

PhysicsWorld::Lookers PhysicsWorld::Gather(std::span<const std::uint32_t> slots) const {
  constexpr float kInf = mathf::kInfinity;
  Lookers group{slots, {{kInf, kInf, kInf}, {-kInf, -kInf, -kInf}}};
  if (slots.empty()) return group;
  group.body = proxies_[slots[0]].body;
  for (std::uint32_t slot : slots) {  // min and max keep the first: NaN boxes touch nothing
    const Aabb& b = boxes_[slot];
    group.box.min.x = std::min(group.box.min.x, b.min.x);
    group.box.min.y = std::min(group.box.min.y, b.min.y);
    group.box.min.z = std::min(group.box.min.z, b.min.z);
    group.box.max.x = std::max(group.box.max.x, b.max.x);
    group.box.max.y = std::max(group.box.max.y, b.max.y);
    group.box.max.z = std::max(group.box.max.z, b.max.z);
    group.oneBody = group.oneBody && proxies_[slot].body == group.body;
  }
  return group;
}

template <class Accept>
void PhysicsWorld::Match(const Lookers& lookers, const TriggerIndex& index, Accept&& accept) {
  if (lookers.slots.empty() || index.size() == 0) return;
  if (lookers.slots.size() > 1) {
    // The members near the whole group first, leaving out those on the group's body when it has
    // just one: when they are few, every looker takes just those.
    constexpr std::size_t kFew = 16;
    near_.clear();
    bool few = true;
    index.ForCandidates(lookers.box, [&](std::uint32_t slot) {
      if (few && !(lookers.oneBody && proxies_[slot].body == lookers.body) &&
          Overlaps(lookers.box, boxes_[slot])) {
        near_.push_back(slot);
        few = near_.size() <= kFew;
      }
    });
    if (few) {
      for (std::uint32_t self : lookers.slots)
        for (std::uint32_t other : near_)
          if (accept(self, other)) Consider(self, other);
      return;
    }
  }
  index.ForCandidatesOfEach(lookers.slots, boxes_, cells_, [&](std::size_t i, std::uint32_t other) {
    const std::uint32_t self = lookers.slots[i];
    if (accept(self, other)) Consider(self, other);
  });
}

void PhysicsWorld::FindPairs() {
  found_.clear();
  if (triggers_.empty()) {
    changed_.clear();
    return;
  }
  if (rolesChanged_) {
    SplitTriggers();
    rolesChanged_ = false;
    otherIndex_.Refresh(otherTriggers_, changed_, versions_);
    if (hasCrowd_) crowdIndex_.Refresh(crowdTriggers_, changed_, versions_);
  } else {
    otherIndex_.Update(changed_, versions_);
    if (hasCrowd_) crowdIndex_.Update(changed_, versions_);
  }
  changed_.clear();
  if (otherIndex_.Worn()) otherIndex_.Rebuild(boxes_, scratchSizes_);
  // The crowd (it holds more triggers than all the others) looks among the others' triggers
  // while it moves as a whole; when it stands, or the non-triggers off it must look among its
  // triggers anyway, the others look among the crowd's instead.
  bool othersLookInCrowd = false;
  crowdMoving_ = hasCrowd_ && !crowdIndex_.Standing();
  if (hasCrowd_) {
    othersLookInCrowd = !otherSolids_.empty() || crowdIndex_.Standing() || !crowdIndex_.Worn();
    if (othersLookInCrowd && crowdIndex_.Worn()) crowdIndex_.Rebuild(boxes_, scratchSizes_);
  }
  auto always = [](std::uint32_t, std::uint32_t) { return true; };
  // Everything off the crowd among the others' triggers; a pair of two of them from the lower.
  const Lookers others = Gather(others_);
  Match(others, otherIndex_, [&](std::uint32_t self, std::uint32_t other) {
    return other != self && !(other < self && (proxies_[self].flags & kTrigger));
  });
  if (hasCrowd_) {
    Match(Gather(crowdSolids_), otherIndex_, always);
    if (othersLookInCrowd)
      Match(others, crowdIndex_, always);
    else
      Match(Gather(crowdTriggers_), otherIndex_, always);
  }
  OrderFoundPairs();
}

// The cell of the scan a found pair is taken in: the low corner of the two cell ranges'
// intersection, for a finder filed in cells (none for an oversized trigger's pair).
void PhysicsWorld::PlaceInScanCell(FoundPair& p) {
  if (p.pass == 0) return;
  const CellRange f = ScanRange(p.finder), o = ScanRange(p.other);
  if (f.count() > SpatialHash::kMaxCellsPerItem) return;
  p.z = std::max(f.z0, o.z0);
  p.y = std::max(f.y0, o.y0);
  p.x = std::max(f.x0, o.x0);
}

// Puts the found pairs in order of (pass, finder), in any order within a group. When the finders
// span few slots for the pairs' number (a crowd's pairs: found by its men, taken by the triggers
// they meet), a counting sort does it in two passes; otherwise they are compared.
void PhysicsWorld::GroupByFinder() {
  std::uint32_t low = ordered_[0].finder, high = low;
  for (const FoundPair& p : ordered_) {
    low = std::min(low, p.finder);
    high = std::max(high, p.finder);
  }
  const std::size_t span = std::size_t(high - low) + 1;
  if (span > 8 * ordered_.size() + 256) {
    std::sort(ordered_.begin(), ordered_.end(), [](const FoundPair& l, const FoundPair& r) {
      return std::tie(l.pass, l.finder) < std::tie(r.pass, r.finder);
    });
    return;
  }
  auto group = [&](const FoundPair& p) { return (p.pass ? span : 0) + (p.finder - low); };
  groupStarts_.assign(2 * span + 1, 0);
  for (const FoundPair& p : ordered_) ++groupStarts_[group(p) + 1];
  for (std::size_t g = 1; g < groupStarts_.size(); ++g) groupStarts_[g] += groupStarts_[g - 1];
  grouped_.resize(ordered_.size());
  for (const FoundPair& p : ordered_) grouped_[groupStarts_[group(p)]++] = p;
  ordered_.swap(grouped_);
}

void PhysicsWorld::OrderFoundPairs() {
  // The order pairs are found in is the order their events go out in, which the game's
  // callbacks may notice (two men at one gate in one step). It is kept to that of one grid of
  // all triggers scanned collider by collider, however the pairs were found: first each
  // oversized trigger (in slot order) against every collider; then each collider in slot order,
  // taking a trigger in the cell holding the low corner of the two cell ranges' intersection
  // (cells in z, y, x order; triggers of one cell in slot order), a pair of triggers from the
  // lower slot, a trigger and a non-trigger from the non-trigger. The grid's cells are those
  // sized for all the triggers.
  if (found_.size() < 2) return;
  ordered_.clear();
  for (std::uint64_t key : found_) {
    const auto a = std::uint32_t(key >> 32), b = std::uint32_t(key);  // a < b
    const bool ta = proxies_[a].flags & kTrigger, tb = proxies_[b].flags & kTrigger;
    const bool bigA = ta && !SpatialHash::FitsInGrid(ScanRange(a));
    const bool bigB = tb && !SpatialHash::FitsInGrid(ScanRange(b));
    FoundPair p{key, 1, a, kNoCell, kNoCell, kNoCell, b};
    if (bigA || bigB) {
      p.pass = 0;
      if (!bigA) std::swap(p.finder, p.other);
    } else if (ta && !tb) {
      std::swap(p.finder, p.other);
    }
    ordered_.push_back(p);
  }
  // Pairs usually come grouped by their finder already, the finders in order; otherwise they are
  // grouped so first. Then only each group needs its cells and sorting (most hold one pair).
  auto finderBefore = [](const FoundPair& l, const FoundPair& r) {
    return std::tie(l.pass, l.finder) < std::tie(r.pass, r.finder);
  };
  auto before = [](const FoundPair& l, const FoundPair& r) {
    return std::tie(l.pass, l.finder, l.z, l.y, l.x, l.other) <
           std::tie(r.pass, r.finder, r.z, r.y, r.x, r.other);
  };
  if (!std::is_sorted(ordered_.begin(), ordered_.end(), finderBefore)) GroupByFinder();
  for (auto group = ordered_.begin(); group != ordered_.end();) {
    auto end = group + 1;
    while (end != ordered_.end() && !finderBefore(*group, *end)) ++end;
    if (end - group > 1) {
      for (auto p = group; p != end; ++p) PlaceInScanCell(*p);
      std::sort(group, end, before);
    }
    group = end;
  }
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
