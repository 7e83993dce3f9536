#pragma once
// AudioListener: the ears of the scene, usually on the main camera. Spatial sounds are heard
// relative to the most recently enabled listener of the world; with none, from the origin looking
// along +z.

#include "engine/core/behaviour.h"

namespace engine {

class AudioListener final : public Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
