#pragma once
// BlinkText: fades its label out and in, `duration` seconds each way.

#include "engine/ui/text.h"
#include "game/frame/mb.h"

namespace crowdpull {

class BlinkText : public MB {
 public:
  float duration = 1;  // seconds from opaque to transparent
  Ref<Text> text;      // the object's own label, taken at the first frame
  bool isAlphaDown = true;
  float t = 0;  // running time; the alpha is t / duration

  void Start() override;
  void Update() override;
};

}  // namespace crowdpull
