#pragma once
// SettingsKey: inside the editor, F1 opens the developer settings panel and closes it again (the
// panel's Settings toggle). A built game ignores the key.

#include "game/frame/mb.h"

namespace crowdpull {

class SettingsKey : public MB {
 public:
  void Update() override;
};

}  // namespace crowdpull
