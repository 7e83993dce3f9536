#pragma once
// Mat: material short-hands.

#include <memory>
#include <string_view>

#include "engine/render/material.h"
#include "game/Scripts/Main/enum.h"
#include "game/common.h"

namespace crowdpull {

class Mat {
 public:
  // Among the material instances of the object's first renderer, the first whose name starts
  // with `name`; nullptr when none does (or the object has no renderer).
  static std::shared_ptr<Material> FindName(SceneObject* go, std::string_view name);
  // Switches a standard-shader material to a rendering mode (blend factors, depth writing,
  // keywords and render queue). Any other mode value changes nothing.
  static void RenMode(Material& mat, RenderingMode rm);
};

}  // namespace crowdpull
