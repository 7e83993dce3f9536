#pragma once
// Behaviours of the screens of "Main" that belong to this scene's art rather than to the game:
// StageLook colours a level-bar dot or marker after its animator state, and FightProgress keeps
// the HUD's level bar showing the level's fights (one dot each, done as they are won) and the
// start menu's level caption.

#include "engine/ui/image.h"
#include "game/frame/mb.h"
#include "game/ui/format_txt.h"

namespace crowdpull::content {

class StageLook : public MB {
 public:
  Color noneCol{1, 1, 1, 0.45f};
  Color selectedCol{1, 0.84f, 0.2f, 1};
  Color doneCol{0.3f, 0.85f, 0.4f, 1};
  Ref<Image> face;

  void LateUpdate() override;
};

class FightProgress : public MB {
 public:
  int fights = 3;            // fighting grounds of a level
  Ref<FormatTxt> menuLevel;  // the start menu's "LEVEL n"
  int shownLevel = -1, shownWins = -1;

  void Update() override;
};

}  // namespace crowdpull::content
