#pragma once
// The scene "Navigation": the flow-field toolkit at work. A 40 × 40 floor of unit cells with
// walls (layer "Impassible") and rough sandy patches (layer "Terrain", dearer to cross), a flag
// that the pointer moves (a press also rebuilds the field), and units that stream around the
// walls towards the flag. Keys 1 and 2 spawn and remove units; in --editor the grid's outline
// shows among the debug lines. The scene opens with one batch of units and a field already
// built, so it moves from the first frame.

#include "engine/core/world.h"

namespace crowdpull::content {

void RegisterNavigationTemplates(engine::World& world);
void BuildNavigationScene(engine::World& w);

}  // namespace crowdpull::content
