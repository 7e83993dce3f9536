/*
 * Builds a new flow field when mouse button 0 goes down, and on each Update with a field and a
 * player re-aims it at the player's cell.
 */
#include "game/navigation/grid_controller.h"

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "game/math/dbg.h"

namespace crowdpull {

// The old field is destroyed here, so Cell pointers taken from it die with every press.
void GridController::InitializeFlowField() {
  curFlowField = std::make_unique<FloatField>(cellRadius, gridSize);
  curFlowField->CreateGrid();
}

void GridController::Update() {
  if (engine::Input::GetMouseButtonDown(0)) {
    InitializeFlowField();
    curFlowField->CreateCostField();
  }
  if (curFlowField && player) {
    if (Cell* destination = curFlowField->GetCellFromWorldPos(player->transform()->position())) {
      if (freshEachFrame) curFlowField->ResetIntegration();
      curFlowField->CreateIntegrationField(*destination);
      curFlowField->CreateFlowField();
    }
  }
  if (World::Current().isEditor()) OnDrawGizmos();
}

void GridController::DrawGrid(engine::Vector2Int drawGrisSize, engine::Color drawColor,
                              float drawCellRadius) {
  // With radius 0.5 the side is 1, and the cell at x = 3 has its centre at 3.5.
  const float d = 2 * drawCellRadius;
  for (int x = 0; x < drawGrisSize.x; ++x)
    for (int y = 0; y < drawGrisSize.y; ++y)
      Dbg::Cube(Vector3(d * float(x) + drawCellRadius, 0, d * float(y) + drawCellRadius),
                Vector3(d, d, d), drawColor);
}

void GridController::OnDrawGizmos() {
  DrawGrid(gridSize, curFlowField ? kFieldColor : kNoFieldColor, cellRadius);
}

}  // namespace crowdpull
