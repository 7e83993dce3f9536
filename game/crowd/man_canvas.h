#pragma once
// ManCanvas: marks a man's emoji canvas; no fields, no behaviour.

#include "game/frame/mb.h"

namespace crowdpull {

class ManCanvas : public MB {};

}  // namespace crowdpull
