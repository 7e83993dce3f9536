#pragma once
// Minimal manager: filled in with its name tag and score pop-ups later.
// Character: the base of named characters (the bots).

#include "game/frame/mb.h"

namespace crowdpull {

class Character : public MB {
 public:
  virtual void RemoveName() {}
};

}  // namespace crowdpull
