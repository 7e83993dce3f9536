#pragma once
// StartKeys: on the start menu, Enter or Space starts the run as the PLAY button does (storing
// the name), unless the name field is taking the keys as text.

#include "game/frame/mb.h"

namespace crowdpull {

class StartKeys : public MB {
 public:
  void Update() override;
};

}  // namespace crowdpull
