#pragma once
// The integration and flow passes exactly as they were first written: a queue of cells, and a
// freshly built list of neighbour cells for every cell visited. FloatField's own passes give the
// same fields from flat slot arithmetic; this version is the yardstick they are tested and
// measured against.

#include "game/navigation/float_field.h"

namespace crowdpull {

class FlowPassesAsWritten {
 public:
  static void CreateIntegrationField(FloatField& field, Cell& destinationCell);
  static void CreateFlowField(FloatField& field);
};

}  // namespace crowdpull
