#pragma once
// The UI canvas of "Main": start menu (name field "PlayerName", play button, tutorial hand), HUD
// (level bar with the level's fights, pause button), pause panel, both game-over panels, the
// new-best panel and the level-completed panel, all driven by one CanvasController.
//
// It scales with the screen height, so every panel keeps its size on a phone-shaped window and
// on a wide one, and buttons stay thumb-sized.

#include "engine/core/world.h"

namespace crowdpull {
class CanvasController;
}

namespace crowdpull::content {

// The level-bar templates "Main/UI/Stage" and "Main/UI/StageLevel". BuildMainCanvas registers
// them itself when they are missing.
void RegisterCanvasTemplates(engine::World& world);

// Builds the canvas into the scene being built; returns its controller.
CanvasController* BuildMainCanvas(engine::World& world);

}  // namespace crowdpull::content
