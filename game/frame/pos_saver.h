#pragma once
// PosSaver: remembers its object's world position at its first frame.

#include "game/frame/mb.h"

namespace crowdpull {

class PosSaver : public MB {
 public:
  Vector3 pos;
  void Start() override { pos = tf()->position(); }
};

}  // namespace crowdpull
