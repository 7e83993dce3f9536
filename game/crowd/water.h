#pragma once
// Water: scrolls the main texture of its surface every physics step.

#include "engine/core/handle.h"
#include "game/frame/mb.h"

namespace engine {
class Renderer;
}

namespace crowdpull {

class Water : public MB {
 public:
  float SpeedX = 0.015f;  // texture units per second
  float SpeedY = 0.01f;
  float CurrX = 0;  // current texture offset
  float CurrY = 0;
  Ref<Renderer> _renderer;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace crowdpull
