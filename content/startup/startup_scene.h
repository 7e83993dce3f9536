#pragma once
// The start-up scene "Startup": the scene the application opens. It starts the analytics client,
// reads the A/B-test variable, initialises the social SDK, shows a pulsing loading text and the
// error overlay, and loads "Main".

#include "engine/core/world.h"

namespace crowdpull::content {

void BuildStartupScene(engine::World& w);

}  // namespace crowdpull::content
