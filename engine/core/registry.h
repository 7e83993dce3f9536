#pragma once
// Registry<T>: every live component of a kind in one world (World::registry<T>()), so the
// renderer, the UI and Camera::main find them without walking the scene, and two worlds never see
// each other's. Components join when they are added to an object (or enabled) and leave when
// they go. An ordered registry keeps the order of joining (removal is linear); an unordered one
// removes in constant time.

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace engine {

class RegistryBase {
 public:
  virtual ~RegistryBase() = default;
};

template <class T, bool Ordered = false>
class Registry final : public RegistryBase {
 public:
  const std::vector<T*>& all() const { return items_; }
  void Add(T* item) {
    if constexpr (!Ordered) index_[item] = items_.size();
    items_.push_back(item);
  }
  // Removing what is not listed does nothing.
  void Remove(T* item) {
    if constexpr (Ordered) {
      if (auto it = std::find(items_.begin(), items_.end(), item); it != items_.end())
        items_.erase(it);
    } else {
      auto it = index_.find(item);
      if (it == index_.end()) return;
      const size_t slot = it->second;
      index_.erase(it);
      if (slot + 1 != items_.size()) {
        items_[slot] = items_.back();
        index_[items_[slot]] = slot;
      }
      items_.pop_back();
    }
  }

 private:
  std::vector<T*> items_;
  std::unordered_map<T*, size_t> index_;
};

}  // namespace engine
