#pragma once
// The developer settings panel of "Main": a card of rows over a dark backdrop, one row per
// game-controller value (and a colour and a vector to try the picker and vector rows on), with
// Save, Clear and Close. It sits hidden under the "Settings" object; inside the editor a gear
// button on the HUD and the F1 key open it.

#include "engine/core/transform.h"
#include "game/ui/canvas_controller.h"

namespace crowdpull::content {

// The panel under `canvasRoot` (drawn over the other screens) and the gear on the HUD.
void BuildSettingsPanel(engine::Transform* canvasRoot, CanvasController& cc);

// A colour picker of the size given (at least 240 × 180): the saturation–value square, the hue
// bar right of it, the alpha bar under both and the result swatch on the right.
engine::SceneObject* BuildColorPicker(engine::Transform* parent, engine::Vector2 anchor,
                                      engine::Vector2 pos, engine::Vector2 size);

}  // namespace crowdpull::content
