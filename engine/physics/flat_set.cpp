/*
 * Growth, clearing and pointer lookups for two linear-probing hash tables. Both grow before an
 * insert could leave them more than half full, so a probe for a missing key always reaches an
 * empty slot and stops.
 */
#include "engine/physics/flat_set.h"

#include <algorithm>

namespace engine {

void PairSet::Clear() {
  if (size_ == 0) return;
  std::fill(slots_.begin(), slots_.end(), kEmpty);
  size_ = 0;
}

void PairSet::Grow() {
  std::vector<std::uint64_t> old = std::move(slots_);
  slots_.assign(std::max<std::size_t>(64, old.size() * 2), kEmpty);
  size_ = 0;
  // The wider mask changes where keys belong, so each is inserted afresh instead of copied by
  // position.
  for (std::uint64_t key : old)
    if (key != kEmpty) Insert(key);
}

void PointerMap::Set(const void* key, void* value) {
  if ((size_ + 1) * 2 > slots_.size()) Grow();
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
    if (slots_[i].key == key) {
      slots_[i].value = value;
      return;
    }
    if (!slots_[i].key) {
      slots_[i] = {key, value};
      ++size_;
      return;
    }
  }
}

void* PointerMap::Get(const void* key) const {
  // Before the first Set there are no slots, and the mask below would wrap round to all ones.
  if (size_ == 0) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
    if (slots_[i].key == key) return slots_[i].value;
    if (!slots_[i].key) return nullptr;
  }
}

void PointerMap::Erase(const void* key) {
  if (size_ == 0) return;
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = Mix(key) & mask;
  while (slots_[i].key != key) {
    if (!slots_[i].key) return;
    i = (i + 1) & mask;
  }
  // Backward-shift deletion: pull later entries of the probe run into the hole.
  std::size_t hole = i;
  for (std::size_t j = (i + 1) & mask; slots_[j].key; j = (j + 1) & mask) {
    const std::size_t home = Mix(slots_[j].key) & mask;
    // An entry may fill the hole only if its home is not past it. With the hole at 3, an entry at
    // 5 stays if its home is 4 but moves if it is 2. The second case handles runs that wrap past
    // the table's end.
    const bool between = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
    if (!between) {
      slots_[hole] = slots_[j];
      hole = j;
    }
  }
  slots_[hole] = Slot{};
  --size_;
}

void PointerMap::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(std::max<std::size_t>(64, old.size() * 2), Slot{});
  size_ = 0;
  for (const Slot& s : old)
    if (s.key) Set(s.key, s.value);
}

}  // namespace engine
