#pragma once
// Behaviours of the screens of "Main" that belong to this scene's art rather than to the game:
// StageLook colours a level-bar dot or marker after its animator state, and FightProgress keeps
// the HUD's level bar showing the level's fights (one dot each, done as they are won) and the
// start menu's level caption. FightFade steps the HUD's score and level bar aside during a rope
// fight; CardFit keeps an end-of-run card as tall as what it shows; LandscapePlace moves a part
// to its place in the landscape layout while the screen is wider than tall.

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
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

// While a rope fight is on, the fight's meter and the enemy group's power (near the top of the
// view) take the screen: the group fades out, and back in once the fight is over.
class FightFade : public MB {
 public:
  Ref<CanvasGroup> group;
  float speed = 4;  // alpha per second of game time

  void Update() override;
};

// An end-of-run card: its fixed part plus its results list, which the panel sizes to its
// entries (to nothing when the level has no competitors), so no empty gap is left above the
// card's button.
class CardFit : public MB {
 public:
  Ref<RectTransform> card;
  Ref<RectTransform> list;
  float fixedHeight = 0;  // canvas units

  void LateUpdate() override;
};

// A part of a screen with a second place for landscape screens: while the screen is wider than
// tall it sits at `landscapePosition`, else where it was built (its portrait place). The
// landscape canvas is lower than the portrait one, so parts stacked in a column sit side by
// side there.
class LandscapePlace : public MB {
 public:
  Vector2 landscapePosition;  // anchored position on a landscape screen

  void Awake() override;
  void LateUpdate() override;

 private:
  Vector2 portraitPosition_;
};

}  // namespace crowdpull::content
