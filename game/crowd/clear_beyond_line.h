#pragma once
// ClearBeyondLine: on the end line. Once the crowd has reached it, the obstacles beyond it are
// put away: the men cheer in their formation there, and nothing swings among them.

#include "game/common.h"

namespace crowdpull {

class PlayerStampedeController;

class ClearBeyondLine : public Behaviour {
 public:
  void LateUpdate() override;

 private:
  Ref<PlayerStampedeController> runner_;
  bool cleared_ = false;
};

}  // namespace crowdpull
