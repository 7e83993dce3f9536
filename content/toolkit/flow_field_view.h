#pragma once
// FlowFieldView: draws what a grid controller's flow field holds, over the floor: every cell
// tinted by its integrated cost (yellow next to the destination, through green to deep blue far
// away; walls dark, cells the field never reached grey) and an arrow along its best direction.
// It draws again whenever the field or its destination changes; a key shows and hides it.

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace engine {
class Mesh;
}

namespace crowdpull {
class GridController;
}

namespace crowdpull::content {

class FlowFieldView : public engine::Behaviour {
 public:
  engine::Ref<GridController> grid;
  std::string toggleKey = "F";
  float height = 0.08f;  // above the floor and the sand

  void Start() override;
  void Update() override;

  // Every cell's ramp colour and arrow, in the grid's world space, as one mesh.
  static void Draw(const GridController& grid, engine::Mesh& mesh);

 private:
  std::shared_ptr<engine::Mesh> mesh_;
  const void* drawnField_ = nullptr;
  const void* drawnDestination_ = nullptr;
};

}  // namespace crowdpull::content
