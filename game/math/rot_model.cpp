/*
 * Builds the component's lathe mesh through Msh, with a logged warning when the settings cannot
 * produce one.
 */
#include "game/math/rot_model.h"

#include "game/math/msh.h"

namespace crowdpull {

void RotModel::UpdateMesh() {
  Msh::Init(mesh, go());
  if (!Msh::RotModel(*mesh, isFill, isDisUv, n, points, t)) {
    Debug::LogWarning("RotModel on '" + go()->name() +
                      "': needs at least 3 steps and a profile point; the mesh stays empty");
  }
}

}  // namespace crowdpull
