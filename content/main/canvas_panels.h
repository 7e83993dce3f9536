#pragma once
// The panels of the canvas of "Main" that cover the play: pause, the two game-over cards, the
// new-best card and the level-completed card. Each is a full-screen dimmed backdrop with its
// content centred, sized in the units of a canvas at least 540 × 960 in both directions.

#include "engine/core/transform.h"

namespace crowdpull {
class CanvasController;
class GameOver;
}  // namespace crowdpull

namespace crowdpull::content {

void BuildPause(engine::Transform* root, CanvasController& cc);
GameOver* BuildGameOver(engine::Transform* root, const char* name, const char* title,
                        engine::Color titleCol);
void BuildNewBest(engine::Transform* root, CanvasController& cc);
void BuildLevelCompleted(engine::Transform* root, CanvasController& cc);

}  // namespace crowdpull::content
