#pragma once
// The developer settings panel: a card of rows over a dark backdrop, one row per saved value of
// a table (its key, the kind of control that edits it, its caption), with Save, Clear and Close.
// It sits hidden under the "Settings" object; inside the editor the F1 key (and in "Main" a gear
// button on the HUD) opens it. A scene shows other values by passing a table of its own (as
// examples/devtools does):
//
//   const SettingsRow rows[] = {{Data::DevColor, RowKind::Colour, "Colour"},
//                               {Data::Diamond, RowKind::Integer, "Balls"}};
//   BuildSettingsPanel(canvas, rows);
//
// Each key's value is the game controller's field of the key's name (game/devtools/row_field.h);
// the keys are those of Data.

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/transform.h"
#include "game/Scripts/Main/enum.h"

namespace crowdpull::content {

enum class RowKind {
  Number,    // a decimal number typed in
  Integer,   // a whole number typed in
  Text,      // a line of text
  Toggle,    // a tick box
  Dropdown,  // a choice of four (the skins)
  Vector,    // three numbers typed in
  Colour,    // the colour picker (a taller row)
};

struct SettingsRow {
  Data key;
  RowKind kind;
  std::string_view label;
};

// The game's rows: score, level, diamonds, coins, name, vibration, skin, and a vector and a
// colour to try those rows on.
const std::vector<SettingsRow>& GameSettingsRows();

// The panel under `canvasRoot` (drawn over the other screens), one row per entry of `rows` in
// their order; with `hud`, the gear on it.
void BuildSettingsPanel(engine::Transform* canvasRoot, std::span<const SettingsRow> rows,
                        engine::SceneObject* hud = nullptr);

// A colour picker of the size given (at least 240 × 180): the saturation–value square, the hue
// bar right of it, the alpha bar under both and the result swatch on the right.
engine::SceneObject* BuildColorPicker(engine::Transform* parent, engine::Vector2 anchor,
                                      engine::Vector2 pos, engine::Vector2 size);

}  // namespace crowdpull::content
