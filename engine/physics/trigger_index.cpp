#include "engine/physics/trigger_index.h"

namespace engine {

void TriggerIndex::Refresh(std::span<const std::uint32_t> members,
                           std::span<const std::uint64_t> versions) {
  members_.assign(members.begin(), members.end());
  versions_ = versions.data();
  if (seen_.size() < versions.size()) seen_.resize(versions.size(), 0);
  scanned_ = members_.size() < kScanLimit;
  loose_.clear();
  moved_ = 0;
  std::size_t standing = 0;
  for (std::uint32_t slot : members_) {
    const std::uint64_t version = versions_[slot];
    moved_ += seen_[slot] != version;
    seen_[slot] = version;
    if (scanned_) continue;
    if (Filed(slot))
      ++standing;
    else
      loose_.push_back(slot);
  }
  stale_ = scanned_ ? 0 : filed_.size() - standing;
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
  loose_.clear();
  stale_ = 0;
}

void TriggerIndex::Forget() {
  for (std::uint32_t slot : filed_) filedVersion_[slot] = 0;
  filed_.clear();
  grid_.Clear();
  coarse_.Clear();
}

}  // namespace engine
