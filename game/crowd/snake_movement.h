#pragma once
// SnakeMovement: the follow formation on the crowd container "Parent". Every frame each man eases
// towards 1 unit behind the next one, so the crowd runs in single file behind the head.

#include <vector>

#include "engine/core/handle.h"
#include "game/frame/singleton.h"

namespace crowdpull {

class SnakeMovement : public Singleton<SnakeMovement> {
 public:
  Vector3 desPos;             // the follow target being computed
  Ref<Transform> allyParent;  // declared, no behaviour
  std::vector<float> posX;    // declared, no behaviour
  int cnt = 0;                // declared, no behaviour

  void Update() override;
};

}  // namespace crowdpull
