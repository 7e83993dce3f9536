/*
 * Fills a FloatField in two steps: the first spreads travel costs outward from the destination,
 * and the second points each cell at its cheapest neighbour, so it must run after the first.
 */
#include "tests/game/navigation/as_written/flow_passes_as_written.h"

#include <queue>

namespace crowdpull {

void FlowPassesAsWritten::CreateIntegrationField(FloatField& field, Cell& destinationCell) {
  field.destinationCell = &destinationCell;
  destinationCell.cost = 0;
  destinationCell.bestCost = 0;
  std::queue<Cell*> cellsToCheck;
  cellsToCheck.push(&destinationCell);
  while (!cellsToCheck.empty()) {
    Cell* curCell = cellsToCheck.front();
    cellsToCheck.pop();
    for (Cell* curNeighbor :
         field.GetNeighborCells(curCell->gridIndex, GridDirection::CardinalDirections)) {
      // Walls are never entered, so they keep their best cost and nothing spreads through them.
      if (curNeighbor->cost == 255) continue;
      const int sum = curNeighbor->cost + curCell->bestCost;
      // A cell is queued again whenever its cost drops, so a cheaper detour found late still
      // spreads; requiring a strict drop lets the loop end.
      if (sum < curNeighbor->bestCost) {
        curNeighbor->bestCost = static_cast<std::uint16_t>(sum);
        cellsToCheck.push(curNeighbor);
      }
    }
  }
}

void FlowPassesAsWritten::CreateFlowField(FloatField& field) {
  for (int x = 0; x < field.gridSize().x; ++x) {
    for (int y = 0; y < field.gridSize().y; ++y) {
      Cell& curCell = field.grid(x, y);
      int bestCost = curCell.bestCost;
      for (Cell* curNeighbor :
           field.GetNeighborCells(curCell.gridIndex, GridDirection::AllDirections)) {
        // On a tie the first neighbour listed wins; with none cheaper, the old direction stays.
        if (curNeighbor->bestCost < bestCost) {
          bestCost = curNeighbor->bestCost;
          const engine::Vector2Int step(curNeighbor->gridIndex.x - curCell.gridIndex.x,
                                        curNeighbor->gridIndex.y - curCell.gridIndex.y);
          curCell.bestDirection = GridDirection::GetDirectionFromV2I(step);
        }
      }
    }
  }
}

}  // namespace crowdpull
