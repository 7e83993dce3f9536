#pragma once
// ManPose: poses the little man's limbs from his animator every frame after animation: the run
// (faster and wider strides for the "run2" and "run3" gaits), the rope pull, the "test1" jerk,
// the fall, death and the victory cheer.

#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace crowdpull::content {

class ManPose : public engine::Behaviour {
 public:
  void LateUpdate() override;

 private:
  // The animator, the four limb pivots and the torso renderer, found once and found again only
  // when one of them is gone or the model's children changed.
  bool Resolve();

  // The last angles a part was turned to and the rotation they gave: turning it to the same
  // angles again, while it still has that rotation, changes nothing and is skipped.
  struct Turned {
    float x = 0, z = 0;
    float q[4] = {0, 0, 0, 0};
    bool set = false;
  };
  void Turn(engine::Transform* part, float x, float z, Turned& last);

  std::array<Turned, 5> turned_;  // the model, then the limb pivots
  engine::Ref<engine::Animator> animator_;
  std::array<engine::Ref<engine::Transform>, 4> pivots_;
  engine::Ref<engine::SkinnedMeshRenderer> torso_;
  bool hasTorso_ = false;  // whether the body had a torso when resolved
  int childCount_ = -1;
};

}  // namespace crowdpull::content
