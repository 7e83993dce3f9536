#pragma once
// CamRot: turns its object to face the same way as the main camera (name tags keep facing the
// screen).

#include "game/frame/mb.h"

namespace crowdpull {

class CamRot : public MB {
 public:
  void Update() override;
};

}  // namespace crowdpull
