#pragma once
// MenCache: what a per-frame loop over the crowd's men looks up on each man (his trail, his
// model's animator), looked up once and kept while the men stay the same.
//
// The items are looked up again, all of them, when the men are not the same ones in the same
// order as at the last call, or when any object of the world changed parent since (a man's own
// parts moved or destroyed). Components destroyed on their own are not seen here: items hold
// them by Ref, and the loop tests the Ref before using it.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace crowdpull {

template <class Item>
class MenCache {
 public:
  // The items of `men`'s children in child order; `lookUp(Transform* man)` makes one.
  template <class LookUp>
  std::vector<Item>& Of(const engine::Transform& men, LookUp&& lookUp) {
    const std::uint64_t version = men.gameObject()->world().parentVersion();
    const std::vector<engine::Transform*>& children = men.children();
    fresh_ = false;
    if (&men == parent_ && version == version_ && children == men_) return items_;
    fresh_ = true;
    parent_ = &men;
    version_ = version;
    men_ = children;
    items_.clear();
    items_.reserve(children.size());
    for (engine::Transform* man : children) items_.push_back(lookUp(man));
    return items_;
  }
  // Whether the last Of() looked the items up anew.
  bool fresh() const { return fresh_; }

 private:
  bool fresh_ = false;
  const engine::Transform* parent_ = nullptr;
  std::uint64_t version_ = 0;
  std::vector<engine::Transform*> men_;
  std::vector<Item> items_;
};

}  // namespace crowdpull
