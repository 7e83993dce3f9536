#pragma once
// RotModel: the settings of a lathe mesh, a profile turned about the vertical axis.

#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "game/frame/mb.h"
#include "game/math/tf.h"

namespace crowdpull {

class RotModel : public MB {
 public:
  bool isFill = true;   // close the profile onto the axis at both ends
  bool isDisUv = true;  // space v by profile length
  int n = 8;            // steps around the axis
  std::vector<Vector2> points{{-0.5f, -0.5f}, {-0.5f, 0.5f}};  // (distance from axis, height)
  Tf t;                                                        // placement of the profile
  std::shared_ptr<Mesh> mesh;                                  // the built mesh

  // Prepares the object and builds the mesh from the fields.
  void UpdateMesh();
};

}  // namespace crowdpull
