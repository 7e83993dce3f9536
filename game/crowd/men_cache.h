#pragma once
// MenCache: what a per-frame loop over the crowd's men looks up on each man (his trail, his
// model's animator), looked up once and kept while the men stay the same.
//
// The items are looked up again, all of them, when anything below the men's parent changed (a
// man came, went or moved in the order, or one of a man's own parts was moved or destroyed:
// Transform::subtreeStamp); changes elsewhere in the world leave them be. Components destroyed
// on their own are not seen here: items hold them by Ref, and the loop tests the Ref before
// using it.

#include <cstdint>
#include <vector>

#include "engine/core/transform.h"

namespace crowdpull {

template <class Item>
class MenCache {
 public:
  // The items of `men`'s children in child order; `lookUp(Transform* man)` makes one.
  template <class LookUp>
  std::vector<Item>& Of(const engine::Transform& men, LookUp&& lookUp) {
    const std::uint64_t stamp = men.subtreeStamp();
    fresh_ = false;
    if (&men == parent_ && stamp == stamp_) return items_;
    fresh_ = true;
    parent_ = &men;
    stamp_ = stamp;
    items_.clear();
    items_.reserve(men.children().size());
    for (engine::Transform* man : men.children()) items_.push_back(lookUp(man));
    return items_;
  }
  // Whether the last Of() looked the items up anew.
  bool fresh() const { return fresh_; }

 private:
  bool fresh_ = false;
  const engine::Transform* parent_ = nullptr;
  std::uint64_t stamp_ = 0;
  std::vector<Item> items_;
};

}  // namespace crowdpull
