/*
 * Tracks which trigger slots can be found through the grids and which must be visited one by one.
 * Refresh or Update comes first in a step, since each takes the versions pointer the other methods
 * read. Worn then tells whether Rebuild is due, which files all members and empties the loose
 * list.
 */
#include "engine/physics/trigger_index.h"

namespace engine {

void TriggerIndex::Refresh(std::span<const std::uint32_t> members,
                           std::span<const std::uint32_t> changed,
                           std::span<const std::uint64_t> versions) {
  // Old members are marked out before the list is replaced, so slots that left do not keep a
  // member's state.
  for (std::uint32_t slot : members_) state_[slot] = kOut;
  members_.assign(members.begin(), members.end());
  versions_ = versions.data();
  if (state_.size() < versions.size()) state_.resize(versions.size(), kOut);
  scanned_ = members_.size() < kScanLimit;
  loose_.clear();
  std::size_t standing = 0;
  for (std::uint32_t slot : members_) {
    // A filing with an unchanged version survives a change of members, so it need not be redone.
    if (!scanned_ && Filed(slot)) {
      state_[slot] = kStanding;
      ++standing;
    } else {
      state_[slot] = kLoose;
      if (!scanned_) loose_.push_back(slot);
    }
  }
  // Filed entries that are not standing belong to changed slots or to slots that left.
  stale_ = filed_.size() - standing;
  CountMoved(changed);
}

void TriggerIndex::Update(std::span<const std::uint32_t> changed,
                          std::span<const std::uint64_t> versions) {
  versions_ = versions.data();
  if (state_.size() < versions.size()) state_.resize(versions.size(), kOut);
  // A standing member that changed leaves a stale entry behind and goes loose.
  for (std::uint32_t slot : changed)
    if (state_[slot] == kStanding) {
      state_[slot] = kLoose;
      loose_.push_back(slot);
      ++stale_;
    }
  CountMoved(changed);
}

void TriggerIndex::CountMoved(std::span<const std::uint32_t> changed) {
  moved_ = 0;
  // A slot listed twice counts twice.
  for (std::uint32_t slot : changed) moved_ += state_[slot] != kOut;
}

bool TriggerIndex::Worn() const {
  if (scanned_) return false;
  // Loose members cost every lookup a test each; filing anew costs about one lookup a member.
  return filed_.empty() || loose_.size() + stale_ > 16 + members_.size() / 4;
}

void TriggerIndex::Rebuild(std::span<const Aabb> boxes, std::vector<float>& scratch) {
  // Old filings go first, so a slot that is no longer a member cannot still pass as filed.
  Forget();
  if (filedVersion_.size() < boxes.size()) filedVersion_.resize(boxes.size(), 0);
  filed_.assign(members_.begin(), members_.end());
  for (std::uint32_t slot : filed_) filedVersion_[slot] = versions_[slot];
  const float cellSize = SuggestCellSize(boxes, filed_, scratch);
  grid_.Build(boxes, filed_, cellSize);
  coarse_.Build(boxes, filed_, cellSize * 8);
  for (std::uint32_t slot : filed_) state_[slot] = kStanding;
  loose_.clear();
  stale_ = 0;
}

void TriggerIndex::Forget() {
  for (std::uint32_t slot : filed_) {
    filedVersion_[slot] = 0;
    // Standing members move to the loose list, so lookups still reach them once the grids are
    // empty.
    if (state_[slot] == kStanding) {
      state_[slot] = kLoose;
      loose_.push_back(slot);
    }
  }
  stale_ = 0;
  filed_.clear();
  grid_.Clear();
  coarse_.Clear();
}

}  // namespace engine
