#pragma once
// EmojiLookCmera: turns an emoji canvas so that its forward axis points at the crowd's camera.

#include "engine/core/handle.h"
#include "game/frame/mb.h"

namespace crowdpull {

class EmojiLookCmera : public MB {
 public:
  Ref<Transform> cam;

  void Start() override;
  void Update() override;
};

}  // namespace crowdpull
