#include "engine/physics/trigger_index.h"

#include <cmath>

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
  moved_ = 0;
  if (members_.empty()) return;  // every slot is out: nothing to look at
  if (state_.size() < versions.size()) state_.resize(versions.size(), kOut);
  // A standing member that changed leaves a stale entry behind and goes loose.
  for (std::uint32_t slot : changed) {
    const State state = state_[slot];
    if (state == kStanding) {
      state_[slot] = kLoose;
      loose_.push_back(slot);
      ++stale_;
    }
    moved_ += state != kOut;
  }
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
  Forget();
  if (filedVersion_.size() < boxes.size()) filedVersion_.resize(boxes.size(), 0);
  filed_.assign(members_.begin(), members_.end());
  for (std::uint32_t slot : filed_) filedVersion_[slot] = versions_[slot];
  const float cellSize = SuggestCellSize(boxes, filed_, scratch);
  grid_.Build(boxes, filed_, cellSize);
  coarse_.Build(boxes, filed_, cellSize * 8);
  // A box whose edges are at most `reach` overlaps a member only if its centre lies within half
  // that of the member's box on every axis: the members are grown by that (and a little more
  // for the rounding of the centre, which grows with the size of the coordinates). The point
  // cells are half the grid's (a shade more, so boxes of just half a cell still count): a
  // looker that small reads about half as many members that miss it.
  const float reach = grid_.cellSize() * 0.505f;
  if (grown_.size() < boxes.size()) grown_.resize(boxes.size());
  for (std::uint32_t slot : filed_) {
    const Aabb& b = boxes[slot];
    auto margin = [&](float lo, float hi) {
      return reach * 0.5f * 1.01f + (std::fabs(lo) + std::fabs(hi)) * 1e-6f;
    };
    const Vector3 m(margin(b.min.x, b.max.x), margin(b.min.y, b.max.y), margin(b.min.z, b.max.z));
    grown_[slot] = {b.min - m, b.max + m};
  }
  points_.BuildForPoints(grown_, filed_, reach, kMaxPointCells);
  pointReach_ = reach;
  for (std::uint32_t slot : filed_) state_[slot] = kStanding;
  loose_.clear();
  stale_ = 0;
}

void TriggerIndex::Forget() {
  for (std::uint32_t slot : filed_) {
    filedVersion_[slot] = 0;
    if (state_[slot] == kStanding) {
      state_[slot] = kLoose;
      loose_.push_back(slot);
    }
  }
  stale_ = 0;
  filed_.clear();
  grid_.Clear();
  coarse_.Clear();
  points_.Clear();
  pointReach_ = -1;
}

}  // namespace engine
