#pragma once
// Follow: glues its object to another one's world position (floating names).

#include "engine/core/handle.h"
#include "game/frame/mb.h"

namespace crowdpull {

class Follow : public MB {
 public:
  Ref<Transform> followTf;

  void Update() override;
};

}  // namespace crowdpull
