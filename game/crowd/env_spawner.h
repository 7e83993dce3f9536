#pragma once
// EnvSpawner: a singleton manager with no behaviour of its own in the present game (A::ES()).

#include "game/frame/singleton.h"

namespace crowdpull {

class EnvSpawner : public Singleton<EnvSpawner> {};

}  // namespace crowdpull
