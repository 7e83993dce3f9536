#pragma once
// Registry<T>: every live component of a kind, so the renderer and Camera::main find them without
// walking the scene. Components add themselves when built and leave when freed. An ordered
// registry keeps creation order (removal is linear); an unordered one removes in constant time.

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace engine {

template <class T, bool Ordered = false>
class Registry {
 public:
  static const std::vector<T*>& all() { return state().items; }
  static void Add(T* item) {
    auto& s = state();
    if constexpr (!Ordered) s.index[item] = s.items.size();
    s.items.push_back(item);
  }
  static void Remove(T* item) {
    auto& s = state();
    if constexpr (Ordered) {
      if (auto it = std::find(s.items.begin(), s.items.end(), item); it != s.items.end())
        s.items.erase(it);
    } else {
      auto it = s.index.find(item);
      if (it == s.index.end()) return;
      const size_t slot = it->second;
      s.index.erase(it);
      if (slot + 1 != s.items.size()) {
        s.items[slot] = s.items.back();
        s.index[s.items[slot]] = slot;
      }
      s.items.pop_back();
    }
  }

 private:
  struct State {
    std::vector<T*> items;
    std::unordered_map<T*, size_t> index;
  };
  static State& state() {
    static State s;
    return s;
  }
};

}  // namespace engine
