#pragma once
// Minimal manager: filled in with its settings panel later.
// GameSettings: the developer settings panel.

#include "game/frame/singleton.h"

namespace crowdpull {

class GameSettings : public Singleton<GameSettings> {};

}  // namespace crowdpull
