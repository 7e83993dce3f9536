#pragma once
// ManPose: poses the little man's limbs from his animator every frame after animation: the run
// (faster and wider strides for the "run2" and "run3" gaits), the rope pull, the "test1" jerk,
// the fall, death and the victory cheer.

#include "engine/core/behaviour.h"

namespace crowdpull::content {

class ManPose : public engine::Behaviour {
 public:
  void LateUpdate() override;
};

}  // namespace crowdpull::content
