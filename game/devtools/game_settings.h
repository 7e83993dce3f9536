#pragma once
// GameSettings: the developer settings panel. The panel itself is not built yet; the manager
// exists so that calls reaching it through A::GS() find an (empty) instance.

#include "game/frame/singleton.h"

namespace crowdpull {

class GameSettings : public Singleton<GameSettings> {};

}  // namespace crowdpull
