#pragma once
// Small open-addressing hash containers for the physics step: a set of 64-bit pair keys and a
// map from object addresses to indices. Linear probing, power-of-two capacity, no per-insert
// allocation; clearing keeps the capacity.

#include <cstdint>
#include <vector>

namespace engine {

class PairSet {
 public:
  static constexpr std::uint64_t kEmpty = ~0ull;

  // True when the key was not there before.
  bool Insert(std::uint64_t key);
  bool Contains(std::uint64_t key) const;
  void Clear();
  std::size_t size() const { return size_; }
  // Every slot of the table; skip those equal to kEmpty.
  const std::vector<std::uint64_t>& slots() const { return slots_; }

 private:
  static std::size_t Mix(std::uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdull;
    key ^= key >> 33;
    return std::size_t(key);
  }
  void Grow();

  std::vector<std::uint64_t> slots_;
  std::size_t size_ = 0;
};

// Inline: every pair a physics step finds goes through both, twice.
inline bool PairSet::Insert(std::uint64_t key) {
  if ((size_ + 1) * 2 > slots_.size()) Grow();
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
    if (slots_[i] == key) return false;
    if (slots_[i] == kEmpty) {
      slots_[i] = key;
      ++size_;
      return true;
    }
  }
}

inline bool PairSet::Contains(std::uint64_t key) const {
  if (size_ == 0) return false;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
    if (slots_[i] == key) return true;
    if (slots_[i] == kEmpty) return false;
  }
}

class PointerMap {
 public:
  // The value stored for the key, or nullptr.
  void Set(const void* key, void* value);
  void* Get(const void* key) const;
  void Erase(const void* key);

 private:
  struct Slot {
    const void* key = nullptr;
    void* value = nullptr;
  };
  static std::size_t Mix(const void* key) {
    auto k = std::uint64_t(reinterpret_cast<std::uintptr_t>(key));
    k ^= k >> 29;
    k *= 0xbf58476d1ce4e5b9ull;
    k ^= k >> 32;
    return std::size_t(k);
  }
  void Grow();

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
};

}  // namespace engine
