#pragma once
// The first-frame set-up that every template controller of a ground body shares: the body stops
// using gravity, its height is frozen and it never tips or turns on its own (the controllers set
// its heading themselves).

#include "game/Scripts/Other/Extentions/extension_scene_object_rb.h"

namespace crowdpull {

inline void KeepOnGround(SceneObject* body) {
  RbNoG(body);
  RbConstraints(body, false, true, false, true, true, true);
}

}  // namespace crowdpull
