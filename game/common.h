#pragma once
// Game code lives in namespace crowdpull and sees the engine's names directly.

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/math.h"

namespace crowdpull {
using namespace engine;
}  // namespace crowdpull
