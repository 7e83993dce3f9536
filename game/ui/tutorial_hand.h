#pragma once
// TutorialHand: moves a hand picture for ever along a closed smooth curve through `points`
// (local to this object), showing the player the drag that steers the crowd.

#include <vector>

#include "game/frame/mb.h"

namespace crowdpull {

class TutorialHand : public MB {
 public:
  Ref<Transform> handTf;        // the hand picture
  std::vector<Vector3> points;  // the curve's control points, local to this object
  int smooth = 10;              // subdivisions per segment
  float spacing = 10;           // distance between samples
  float speed = 1;              // distance per second
  std::vector<Vector3> lis;     // the sampled curve
  float dis = 0;                // distance travelled

  // The point `dis` along the samples, one sample interval per `spacing`, looping.
  Vector3 GetPoint(float dis_) const;

  void Start() override;
  void Update() override;
};

}  // namespace crowdpull
