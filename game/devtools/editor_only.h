#pragma once
// EditorOnly: a developer's way into a tool (the settings panel's gear button) that a built game
// does not show: outside the editor it hides its object when created.

#include "game/frame/mb.h"

namespace crowdpull {

class EditorOnly : public MB {
 public:
  void Awake() override;
};

}  // namespace crowdpull
