#include "content/main/canvas.h"

#include <memory>

#include "content/kit/scene_setup.h"
#include "content/main/canvas_art.h"
#include "content/main/canvas_panels.h"
#include "content/main/canvas_parts.h"
#include "content/main/canvas_widgets.h"
#include "content/main/settings_panel.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "game/ui/blink_text.h"
#include "game/ui/canvas_controller.h"
#include "game/ui/pause_key.h"
#include "game/ui/start_keys.h"
#include "game/ui/tutorial_hand.h"

namespace crowdpull::content {
namespace {

using namespace engine;
using namespace widgets;

constexpr const char* kStagePath = "Main/UI/Stage";
constexpr const char* kStageLevelPath = "Main/UI/StageLevel";

const Vector2 kTop{0.5f, 1}, kMid{0.5f, 0.5f}, kBottom{0.5f, 0};

// The HUD strip: its distance from the screen's top and sides, the height of its bar and score,
// the pause button's side (a thumb's width), the bar's width, and the level bar's spacing (marker
// to nearest dot, dot to dot) for markers of 56 and dots of 30 units.
constexpr float kMargin = 16, kStrip = 76, kButton = 96, kBarWidth = 296;
constexpr float kMarkerGap = 62, kDotGap = 46;
constexpr float kMarkerSize = 56, kDotSize = 30;

std::shared_ptr<const AnimatorController> StageAnimator() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("Stage");
    c->AddState("StageNone", 0.25f);
    c->AddState("StageSelected", 1.0f, true);
    c->AddState("StageDone", 0.25f);
    return c;
  }();
  return controller;
}

// A dot or level marker: a disc that StageLook colours after the animator state.
void BuildStage(SceneObject& root, float size, bool withLevel) {
  Place(&root, kMid, {0, 0}, {size, size});
  Image* face = root.AddComponent<Image>([](Image& i) {
    i.sprite = GetCanvasArt().dot;
    i.raycastTarget = false;
  });
  root.AddComponent<Animator>([](Animator& a) { a.SetRuntimeAnimatorController(StageAnimator()); });
  root.AddComponent<StageLook>([&](StageLook& l) { l.face = face; });
  Text* level = withLevel ? Label(root.transform(), "Level", kMid, {0, 0}, {size, size},
                                  static_cast<int>(size * 0.5f), {}, Color(0.1f, 0.12f, 0.2f, 1))
                          : nullptr;
  root.AddComponent<Stage>([&](Stage& s) { s.levelTxt = level; });
}

// Gives a part of a screen its place in the landscape layout.
void Landscape(SceneObject* part, Vector2 position) {
  part->AddComponent<LandscapePlace>([&](LandscapePlace& p) { p.landscapePosition = position; });
}
void Landscape(Component* part, Vector2 position) { Landscape(part->gameObject(), position); }

void BuildMenu(Transform* root, CanvasController& cc, FightProgress& progress) {
  SceneObject* menu = Fill(root, "Menu");
  cc.menu = menu;
  Transform* m = menu->transform();
  Landscape(Title(m, "Title", kTop, {0, -110}, {520, 110}, 68, "CROWD PULL", kGold), {0, -92});
  // The level caption on a dark pill: the track behind it is white.
  SceneObject* badge = Child(m, "LevelBadge", kTop, {0, -228}, {220, 62});
  Rounded(badge, kPill)->raycastTarget = false;
  Landscape(badge, {0, -204});
  Text* level = Label(m, "Level", kTop, {0, -228}, {220, 62}, 36);
  Landscape(level, {0, -204});
  progress.menuLevel = Format(level, "LEVEL (data)");

  // The drag that steers the crowd: a hand sweeping left and right.
  SceneObject* tutorial = Child(m, "Tutorial", kMid, {0, 120}, {10, 10});
  Landscape(tutorial, {0, 40});
  SceneObject* hand = Child(tutorial->transform(), "Hand", kMid, {0, 0}, {120, 120});
  Place(hand, kMid, {0.39f, 0.94f}, {0, 0}, {120, 120});
  hand->AddComponent<Image>([](Image& i) {
    i.sprite = GetCanvasArt().hand;
    i.raycastTarget = false;
  });
  tutorial->AddComponent<TutorialHand>([&](TutorialHand& t) {
    t.handTf = hand->transform();
    t.points = {{-140, 0, 0}, {0, 28, 0}, {140, 0, 0}, {0, -28, 0}};
    t.spacing = 10;
    t.speed = 260;
  });

  // The name caption and field on one dark card: the crowd runs behind them.
  // On a landscape screen the name card goes left and the play button right, side by side.
  SceneObject* nameCard = Child(m, "NameCard", kBottom, {0, 288}, {440, 158});
  Rounded(nameCard, kPill)->raycastTarget = false;
  Landscape(nameCard, {-360, 138});
  SceneObject* caption = Child(m, "NameCaption", kBottom, {0, 390}, {220, 44});
  Landscape(caption, {-360, 240});
  Rounded(caption, kPill)->raycastTarget = false;
  Label(caption->transform(), "Text", kMid, {0, 0}, {220, 44}, 26, "YOUR NAME");
  SceneObject* field = Child(m, "PlayerName", kBottom, {0, 300}, {400, 84});
  Landscape(field, {-360, 150});
  Image* fieldBg = Rounded(field, kCard);
  // One line tall: a long name shrinks to stay on one line inside the field.
  Text* fieldText =
      Label(field->transform(), "Text", kMid, {0, 0}, {370, 48}, 36, {}, Color::white(), false);
  fieldText->horizontalOverflow = HorizontalWrapMode::Wrap;
  fieldText->resizeTextForBestFit = true;
  fieldText->resizeTextMinSize = 16;
  fieldText->resizeTextMaxSize = 36;
  Text* hint = Label(field->transform(), "Placeholder", kMid, {0, 0}, {370, 84}, 34, "Player",
                     Color(1, 1, 1, 0.4f), false);
  field->AddComponent<InputField>([&](InputField& f) {
    f.targetGraphic = fieldBg;
    f.textComponent = fieldText;
    f.placeholder = hint;
    f.characterLimit = 16;
  });

  Landscape(Button(m, "Play", kBottom, {0, 140}, {360, 120}, kGreen, "PLAY", UIButtonType::Play),
            {360, 160});
  // Fullscreen, in the corner the HUD's score takes during a run.
  FullscreenSwitch(m, "Fullscreen", {1, 1}, {-kMargin, -kMargin}, {kButton, kButton}, kPill);
  Text* tap = Label(m, "TapHint", kBottom, {0, 60}, {440, 50}, 30, "TAP ANYWHERE TO START");
  Landscape(tap, {360, 80});
  Blinking(tap, 0.8f);
}

// One strip along the top edge: the pause button on the left, the level bar in the middle and
// the score on the right, so the play below stays clear. It fits the narrowest canvas, 540 units.
// The level bar and the score step aside during a rope fight, whose enemy group stands near the
// top of the view; the pause button stays in its corner, clear of the groups.
void BuildHud(Transform* root, CanvasController& cc) {
  SceneObject* hud = Fill(root, "Hud");
  cc.hud = hud;
  Transform* h = hud->transform();
  const Vector2 topLeft{0, 1}, topRight{1, 1};
  const float stripY = -kMargin - kButton / 2;  // the strip's middle line

  SceneObject* pause = Button(h, "Pause", topLeft, {kMargin, -kMargin}, {kButton, kButton}, kPill,
                              {}, UIButtonType::Pause);
  SceneObject* icon = Child(pause->transform(), "Icon", kMid, {0, 0}, {56, 56});
  icon->AddComponent<Image>([](Image& i) {
    i.sprite = GetCanvasArt().pause;
    i.raycastTarget = false;
  });
  // The sound switch under the pause button, within a thumb's reach during the run.
  SoundSwitch(h, "Sound", topLeft, {kMargin, -kMargin - kButton - 12}, {kButton, kButton}, kPill);

  SceneObject* info = Fill(h, "Info");
  CanvasGroup* fade = info->AddComponent<CanvasGroup>([](CanvasGroup& g) {
    g.interactable = false;
    g.blocksRaycasts = false;
  });
  info->AddComponent<FightFade>([&](FightFade& f) { f.group = fade; });
  Transform* in = info->transform();

  // Centred pivot: the dots and markers sit on the bar's middle line.
  SceneObject* bar = Child(in, "LevelBar", kTop, {0, 0}, {kBarWidth, kStrip});
  Place(bar, kTop, kMid, {0, stripY}, {kBarWidth, kStrip});
  SceneObject* back = Child(bar->transform(), "Back", kMid, {0, 0}, {kBarWidth, kStrip});
  Rounded(back, kPill)->raycastTarget = false;
  SceneObject* track =
      Child(bar->transform(), "Track", kMid, {0, 0}, {2 * (kDotGap + kMarkerGap), 8});
  Rounded(track, Color(1, 1, 1, 0.3f))->raycastTarget = false;
  cc.hudLevelBar = bar->AddComponent<LevelBar>([&](LevelBar& l) {
    l.isStage = true;
    l.stgPf = World::Current().LoadResource(kStagePath);
    l.stgLvlPf = World::Current().LoadResource(kStageLevelPath);
    l.dSpc = kMarkerGap;
    l.spc = kDotGap;
  });

  SceneObject* badge = Child(in, "ScoreBadge", topRight, {0, 0}, {kButton, kStrip});
  Place(badge, topRight, {1, 0.5f}, {-kMargin, stripY}, {kButton, kStrip});
  Rounded(badge, kPill)->raycastTarget = false;
  Label(badge->transform(), "Caption", kTop, {0, -6}, {kButton, 24}, 18, "SCORE",
        Color(1, 1, 1, 0.75f));
  cc.hudScore =
      Format(Label(badge->transform(), "Score", kBottom, {0, 6}, {kButton, 46}, 34), "(data)");

  // The live ranking under the score; it stays empty while the level has no competitors.
  SceneObject* board =
      Child(h, "LeaderBoard", topLeft, {kMargin, -kMargin - kStrip - 12}, {220, 160});
  for (int i = 0; i < 4; ++i) {
    SceneObject* row = Child(board->transform(), "Row", kTop, {0, -40.0f * i}, {220, 38});
    Rounded(row, Color(0, 0, 0, 0.4f))->raycastTarget = false;
    Label(row->transform(), "Name", kMid, {0, 0}, {210, 36}, 22, {}, Color::white(), false);
  }
  cc.hudLeaderBoard = board->AddComponent<LeaderBoard>([](LeaderBoard& l) {
    l.isHud = true;
    l.nameChild = "0";
    l.nameFormat = "(place). (name)";
  });
}

}  // namespace

void RegisterCanvasTemplates(World& world) {
  world.RegisterTemplate(kStagePath, [](SceneObject& root) { BuildStage(root, kDotSize, false); });
  world.RegisterTemplate(kStageLevelPath,
                         [](SceneObject& root) { BuildStage(root, kMarkerSize, true); });
}

CanvasController* BuildMainCanvas(World& world) {
  if (!world.LoadResource(kStagePath) || !world.LoadResource(kStageLevelPath))
    RegisterCanvasTemplates(world);

  // Above the fight's tap meter (50): an end panel that comes up during a fight covers it.
  SceneObject* root = kit::CreateScreenCanvas(world, "Canvas", 60);
  CanvasController* cc = root->AddComponent<CanvasController>();
  FightProgress* progress = root->AddComponent<FightProgress>();
  root->AddComponent<PauseKey>();
  root->AddComponent<StartKeys>();
  Transform* t = root->transform();
  BuildMenu(t, *cc, *progress);
  BuildHud(t, *cc);
  cc->gameOverComplete = BuildGameOver(t, "GameOverComplete", "GAME OVER", kRed);
  cc->gameOverUnCompleted = BuildGameOver(t, "GameOverUnCompleted", "LEVEL FAILED", kRed);
  BuildNewBest(t, *cc);
  BuildLevelCompleted(t, *cc);
  BuildPause(t, *cc);
  BuildSettingsPanel(t, GameSettingsRows(), cc->hud.get());
  return cc;
}

}  // namespace crowdpull::content
