#pragma once
// GridController: keeps the scene's flow field. A press of the primary pointer builds a new field
// with its costs; every frame after that, the field is pointed at the cell under `player`.
//
// Each frame's passes start from the state the press left (freshEachFrame, the default): the
// field leads to where the player is now. With freshEachFrame off they start from the cells'
// current values, so cells keep the lowest cost towards any cell the player has stood on since
// the press, and units head for the nearest of those instead.
//
// In the editor the outline of the grid's cells is drawn among the debug lines: green while a
// field exists, yellow before the first press.

#include <memory>

#include "engine/math/color.h"
#include "engine/math/vector2int.h"
#include "game/frame/mb.h"
#include "game/navigation/float_field.h"

namespace crowdpull {

class GridController : public MB {
 public:
  engine::Vector2Int gridSize;  // cells along world X and Z; set in the scene
  float cellRadius = 0.5f;
  std::unique_ptr<FloatField> curFlowField;  // none until the first press
  Ref<SceneObject> player;                   // its position chooses the destination; scene data
  bool freshEachFrame = true;

  static constexpr engine::Color kFieldColor{0, 1, 0, 1};
  static constexpr engine::Color kNoFieldColor{1, 0.92156863f, 0.015686275f, 1};

  void InitializeFlowField();
  void Update() override;
  // The wire cube of every cell of a drawGrisSize grid of cells of radius drawCellRadius.
  void DrawGrid(engine::Vector2Int drawGrisSize, engine::Color drawColor, float drawCellRadius);
  // The debug-overlay step: the grid's outline in the colour that tells whether a field exists.
  void OnDrawGizmos();
};

}  // namespace crowdpull
