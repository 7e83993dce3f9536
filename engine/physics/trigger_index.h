#pragma once
// TriggerIndex: a set of trigger volumes (collider slots) to look up by box, kept from one
// physics step to the next. A member is filed in a spatial hash together with the state version
// it had then; while its version stays the same its entry stands. Members that changed since
// (moved, resized, newly joined) wait in a loose list that every lookup goes through, until so
// many have gathered, or gone stale, that the members are filed anew. Members are filed twice:
// in cells sized for them, and in cells eight times as large for boxes too large for the first
// (a whole group of colliders looking up at once). They are filed a third time for colliders
// no larger than half a cell (men, most of the time): in cells of that size, in every one their
// box grown by half that touches, so such a collider reads the one cell holding its centre.
// A set this small is simply scanned whole.
//
// The index holds slots, not boxes: lookups hand out every member whose box may overlap, and
// callers test the boxes themselves (a member may come twice when cells share a bucket).

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/shapes.h"
#include "engine/physics/spatial_hash.h"

namespace engine {

class TriggerIndex {
 public:
  // Below this many members lookups scan them all.
  static constexpr std::size_t kScanLimit = 32;
  // A member filed for lookups by centre in more cells than this is visited by every one.
  static constexpr long long kMaxPointCells = 4096;  // 8 x 8 x 8 cells of the first grid

  // Takes the members anew (their roles changed). `changed` lists the slots whose state version
  // rose since the last call (repeats allowed); `versions` holds every slot's state version and
  // must stay in place until the next call.
  void Refresh(std::span<const std::uint32_t> members, std::span<const std::uint32_t> changed,
               std::span<const std::uint64_t> versions);
  // The same members as at the last call: only the changed ones are looked at.
  void Update(std::span<const std::uint32_t> changed, std::span<const std::uint64_t> versions);
  // True when lookups would go through too many loose members or stale entries (or nothing has
  // been filed yet); Rebuild then.
  bool Worn() const;
  // Files every member at its box now.
  void Rebuild(std::span<const Aabb> boxes, std::vector<float>& scratch);
  // Forgets every filing (the members' roles changed).
  void Forget();

  std::size_t size() const { return members_.size(); }
  // True when few members changed since the last call: filing them pays off over the steps.
  bool Standing() const { return moved_ * 4 <= members_.size(); }

  // Calls visit(slot) for every member whose box may overlap `box`.
  template <class Visit>
  void ForCandidates(const Aabb& box, Visit&& visit) const;
  // The same for each of many boxes, in order: visit(i, slot) for every member whose box may
  // overlap boxes[lookers[i]]. `cells` is scratch.
  template <class Visit>
  void ForCandidatesOfEach(std::span<const std::uint32_t> lookers, std::span<const Aabb> boxes,
                           std::vector<std::uint32_t>& cells, Visit&& visit) const;
  template <class Visit>
  void ForAll(Visit&& visit) const {
    for (std::uint32_t slot : members_) visit(slot);
  }

 private:
  // By slot: not a member, a member looked up through the loose list (every member of a scanned
  // index), or one whose filing stands.
  enum State : std::uint8_t { kOut, kLoose, kStanding };

  void CountMoved(std::span<const std::uint32_t> changed);
  bool Filed(std::uint32_t slot) const {
    return slot < filedVersion_.size() && filedVersion_[slot] == versions_[slot];
  }
  // The same for a slot with an entry, as lookups ask it: a member stands exactly while it is
  // filed as it is now (every change of version comes through Update or Refresh), and one byte
  // per slot is read instead of two versions.
  bool Stands(std::uint32_t slot) const { return state_[slot] == kStanding; }

  // Whether a box is small enough to be looked up by its centre in points_ (never a NaN box).
  bool Small(const Aabb& box) const {
    const Vector3 e = box.max - box.min;
    return e.x <= pointReach_ && e.y <= pointReach_ && e.z <= pointReach_;
  }

  std::vector<std::uint32_t> members_;
  const std::uint64_t* versions_ = nullptr;
  bool scanned_ = true;  // small: no grid
  SpatialHash grid_, coarse_;
  SpatialHash points_;                       // the filed members' boxes, grown
  float pointReach_ = -1;                    // the largest box edge looked up in points_ (-1: none)
  std::vector<Aabb> grown_;                  // by slot: a filed member's grown box
  std::vector<std::uint32_t> filed_;         // the slots filed at the last Rebuild
  std::vector<std::uint64_t> filedVersion_;  // by slot: its version when filed, 0 if not filed
  std::vector<std::uint32_t> loose_;         // members not filed as they are now
  std::size_t stale_ = 0;                    // filed entries no longer standing
  std::vector<State> state_;                 // by slot
  std::size_t moved_ = 0;                    // members changed since the last call
};

template <class Visit>
void TriggerIndex::ForCandidates(const Aabb& box, Visit&& visit) const {
  if (scanned_) {
    ForAll(visit);
    return;
  }
  for (std::uint32_t slot : loose_) visit(slot);
  if (Small(box)) {
    for (std::uint32_t slot : points_.oversized())
      if (Stands(slot)) visit(slot);
    const CellRange c = points_.CellAt((box.min + box.max) * 0.5f);
    if (points_.ownBuckets()) {
      for (std::uint32_t slot : points_.CellIds(c.x0, c.y0, c.z0))
        if (Stands(slot)) visit(slot);
      return;
    }
    for (const SpatialHash::Entry& e : points_.Bucket(c.x0, c.y0, c.z0))
      if (e.x0 == c.x0 && e.y0 == c.y0 && e.z0 == c.z0 && Stands(e.id)) visit(e.id);
    return;
  }
  const SpatialHash* grid = &grid_;
  CellRange range = grid_.RangeOf(box);
  if (!SpatialHash::FitsInGrid(range)) {
    grid = &coarse_;
    range = coarse_.RangeOf(box);
    if (!SpatialHash::FitsInGrid(range)) {
      for (std::uint32_t slot : filed_)
        if (Stands(slot)) visit(slot);
      return;
    }
  }
  for (std::uint32_t slot : grid->oversized())
    if (Stands(slot)) visit(slot);
  // A member is taken in the one cell holding the low corner of the two cell ranges'
  // intersection, so it comes once per bucket it shares with the box.
  for (int z = range.z0; z <= range.z1; ++z)
    for (int y = range.y0; y <= range.y1; ++y)
      for (int x = range.x0; x <= range.x1; ++x)
        for (const SpatialHash::Entry& e : grid->Bucket(x, y, z)) {
          if (std::max(range.x0, e.x0) != x || std::max(range.y0, e.y0) != y ||
              std::max(range.z0, e.z0) != z || !Stands(e.id))
            continue;
          visit(e.id);
        }
}

template <class Visit>
void TriggerIndex::ForCandidatesOfEach(std::span<const std::uint32_t> lookers,
                                       std::span<const Aabb> boxes,
                                       std::vector<std::uint32_t>& cells, Visit&& visit) const {
  if (scanned_ || !points_.ownBuckets()) {
    for (std::size_t i = 0; i < lookers.size(); ++i)
      ForCandidates(boxes[lookers[i]], [&](std::uint32_t slot) { visit(i, slot); });
    return;
  }
  // The buckets of those looked up by centre first, in a pass of their own: each lookup then
  // starts from its bucket instead of a chain of arithmetic that a mispredicted branch in the
  // lookup before would have to wait for.
  constexpr std::uint32_t kNotSmall = SpatialHash::kNoBucket - 1;
  cells.resize(lookers.size());
  for (std::size_t i = 0; i < lookers.size(); ++i) {
    const Aabb& box = boxes[lookers[i]];
    const std::uint32_t bucket = points_.DenseBucketOf((box.min + box.max) * 0.5f);
    cells[i] = Small(box) ? bucket : kNotSmall;
  }
  constexpr std::size_t kAhead = 8;  // the buckets' bounds are asked for this many ahead
  for (std::size_t i = 0; i < lookers.size(); ++i) {
    if (i + kAhead < lookers.size()) points_.PrefetchBucket(cells[i + kAhead]);
    if (cells[i] == kNotSmall) {
      ForCandidates(boxes[lookers[i]], [&](std::uint32_t slot) { visit(i, slot); });
      continue;
    }
    for (std::uint32_t slot : loose_) visit(i, slot);
    for (std::uint32_t slot : points_.oversized())
      if (Stands(slot)) visit(i, slot);
    for (std::uint32_t slot : points_.BucketIds(cells[i]))
      if (Stands(slot)) visit(i, slot);
  }
}

}  // namespace engine
