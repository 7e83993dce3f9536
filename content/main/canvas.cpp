#include "content/main/canvas.h"

#include <memory>

#include "content/main/canvas_art.h"
#include "content/main/canvas_parts.h"
#include "content/main/canvas_widgets.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "game/ui/blink_text.h"
#include "game/ui/canvas_controller.h"
#include "game/ui/tutorial_hand.h"

namespace crowdpull::content {
namespace {

using namespace engine;
using namespace widgets;

constexpr const char* kStagePath = "Main/UI/Stage";
constexpr const char* kStageLevelPath = "Main/UI/StageLevel";

const Vector2 kTop{0.5f, 1}, kMid{0.5f, 0.5f}, kBottom{0.5f, 0};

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
                                  static_cast<int>(size * 0.45f), {}, Color(0.1f, 0.12f, 0.2f, 1))
                          : nullptr;
  root.AddComponent<Stage>([&](Stage& s) { s.levelTxt = level; });
}

GameOver* BuildGameOver(Transform* root, const char* name, const char* title, Color titleCol) {
  SceneObject* panel = Fill(root, name);
  Backdrop(panel, Color(0, 0, 0, 0.55f));
  SceneObject* card = Child(panel->transform(), "Card", kMid, {0, 0}, {480, 640});
  Rounded(card, kCard);
  Transform* c = card->transform();
  Label(c, "Title", kTop, {0, -40}, {440, 90}, 54, title, titleCol);
  Text* score = Label(c, "Score", kTop, {0, -150}, {440, 70}, 40);
  Text* best = Label(c, "Best", kTop, {0, -225}, {440, 60}, 32, {}, kGold);
  SceneObject* board = Child(c, "LeaderBoard", kTop, {0, -300}, {420, 200});
  for (int i = 0; i < 4; ++i) {
    SceneObject* row = Child(board->transform(), "Row", kTop, {0, -50.0f * i}, {420, 48});
    Backdrop(row, Color(0, 0, 0, 0))->raycastTarget = false;
    Label(row->transform(), "Name", {0, 0.5f}, {150, 0}, {280, 44}, 26, {}, Color::white(), false);
    Label(row->transform(), "Score", {1, 0.5f}, {-60, 0}, {110, 44}, 26);
  }
  LeaderBoard* lb = board->AddComponent<LeaderBoard>([](LeaderBoard& l) {
    l.nameChild = "0";
    l.scoreChild = "1";
  });
  Button(c, "Replay", kBottom, {0, 24}, {340, 110}, kBlue, "REPLAY", UIButtonType::Replay);
  return panel->AddComponent<GameOver>([&](GameOver& g) {
    g.score = Format(score, "SCORE (data)");
    g.best = Format(best, "BEST (data)");
    g.leaderBoard = lb;
  });
}

void BuildMenu(Transform* root, CanvasController& cc, FightProgress& progress) {
  SceneObject* menu = Fill(root, "Menu");
  cc.menu = menu;
  Transform* m = menu->transform();
  Label(m, "Title", kTop, {0, -120}, {520, 110}, 68, "CROWD PULL", kGold);
  progress.menuLevel = Format(Label(m, "Level", kTop, {0, -235}, {400, 60}, 38), "LEVEL (data)");

  // The drag that steers the crowd: a hand sweeping left and right.
  SceneObject* tutorial = Child(m, "Tutorial", kMid, {0, 120}, {10, 10});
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

  SceneObject* caption = Child(m, "NameCaption", kBottom, {0, 390}, {220, 44});
  Rounded(caption, Color(0.05f, 0.08f, 0.18f, 0.55f))->raycastTarget = false;
  Label(caption->transform(), "Text", kMid, {0, 0}, {220, 44}, 26, "YOUR NAME");
  SceneObject* field = Child(m, "PlayerName", kBottom, {0, 300}, {400, 84});
  Image* fieldBg = Rounded(field, kCard);
  Text* fieldText =
      Label(field->transform(), "Text", kMid, {0, 0}, {370, 84}, 36, {}, Color::white(), false);
  Text* hint = Label(field->transform(), "Placeholder", kMid, {0, 0}, {370, 84}, 34, "Player",
                     Color(1, 1, 1, 0.4f), false);
  field->AddComponent<InputField>([&](InputField& f) {
    f.targetGraphic = fieldBg;
    f.textComponent = fieldText;
    f.placeholder = hint;
    f.characterLimit = 16;
  });

  Button(m, "Play", kBottom, {0, 140}, {360, 120}, kGreen, "PLAY", UIButtonType::Play);
  Text* tap = Label(m, "TapHint", kBottom, {0, 60}, {440, 50}, 30, "TAP ANYWHERE TO START");
  tap->gameObject()->AddComponent<BlinkText>([](BlinkText& b) { b.duration = 0.8f; });
}

void BuildHud(Transform* root, CanvasController& cc) {
  SceneObject* hud = Fill(root, "Hud");
  cc.hud = hud;
  Transform* h = hud->transform();
  cc.hudScore = Format(Label(h, "Score", {0, 1}, {24, -24}, {260, 56}, 32), "SCORE (data)");
  cc.hudScore->txt->alignment = TextAnchor::MiddleLeft;
  cc.hudScore->txt->GetComponent<RectTransform>()->SetPivot({0, 1});

  // Centred pivot: the dots and markers sit on the bar's middle line.
  SceneObject* bar = Child(h, "LevelBar", kTop, {0, -175}, {460, 90});
  Place(bar, kTop, kMid, {0, -220}, {460, 90});
  SceneObject* back = Child(bar->transform(), "Back", kMid, {0, 0}, {470, 104});
  Rounded(back, Color(0.05f, 0.08f, 0.18f, 0.55f))->raycastTarget = false;
  SceneObject* track = Child(bar->transform(), "Track", kMid, {0, 0}, {340, 10});
  Rounded(track, Color(1, 1, 1, 0.35f))->raycastTarget = false;
  cc.hudLevelBar = bar->AddComponent<LevelBar>([&](LevelBar& l) {
    l.isStage = true;
    l.stgPf = World::Current().LoadResource(kStagePath);
    l.stgLvlPf = World::Current().LoadResource(kStageLevelPath);
  });

  SceneObject* pause = Button(h, "Pause", {1, 1}, {-20, -20}, {104, 104}, Color(0, 0, 0, 0.45f), {},
                              UIButtonType::Pause);
  SceneObject* icon = Child(pause->transform(), "Icon", kMid, {0, 0}, {64, 64});
  icon->AddComponent<Image>([](Image& i) {
    i.sprite = GetCanvasArt().pause;
    i.raycastTarget = false;
  });

  // The live ranking; it stays empty while the level has no competitors.
  SceneObject* board = Child(h, "LeaderBoard", {0, 1}, {24, -90}, {220, 160});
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

void BuildPause(Transform* root, CanvasController& cc) {
  SceneObject* pause = Fill(root, "Pause");
  cc.pause = pause;
  Backdrop(pause, Color(0, 0, 0, 0.55f));
  Label(pause->transform(), "Title", kMid, {0, 140}, {480, 100}, 64, "PAUSED");
  Button(pause->transform(), "Resume", kMid, {0, -20}, {360, 120}, kGreen, "RESUME",
         UIButtonType::Resume);
}

void BuildNewBest(Transform* root, CanvasController& cc) {
  SceneObject* panel = Fill(root, "NewBest");
  Backdrop(panel, Color(0, 0, 0, 0.55f));
  SceneObject* card = Child(panel->transform(), "Card", kMid, {0, 0}, {480, 560});
  Rounded(card, kCard);
  Transform* c = card->transform();
  Label(c, "Title", kTop, {0, -60}, {440, 100}, 60, "NEW BEST!", kGold);
  Text* score = Label(c, "Score", kMid, {0, 30}, {440, 130}, 96);
  Button(c, "Replay", kBottom, {0, 40}, {340, 110}, kBlue, "REPLAY", UIButtonType::Replay);
  cc.newBest = panel->AddComponent<NewBest>([&](NewBest& n) { n.score = Format(score, "(data)"); });
}

void BuildLevelCompleted(Transform* root, CanvasController& cc) {
  SceneObject* panel = Fill(root, "LevelCompleted");
  Backdrop(panel, Color(0, 0, 0, 0.4f));
  SceneObject* card = Child(panel->transform(), "Card", kMid, {0, 0}, {480, 420});
  Rounded(card, kCard);
  Transform* c = card->transform();
  Text* level = Label(c, "Level", kTop, {0, -50}, {440, 80}, 50, {}, Color::white());
  Label(c, "Title", kTop, {0, -135}, {440, 90}, 60, "COMPLETED!", kGreen);
  SceneObject* board = Child(c, "LeaderBoard", kTop, {0, -235}, {420, 100});
  for (int i = 0; i < 2; ++i) {
    SceneObject* row = Child(board->transform(), "Row", kTop, {0, -50.0f * i}, {420, 48});
    Label(row->transform(), "Name", kMid, {0, 0}, {400, 44}, 26, {}, Color::white(), false);
  }
  LeaderBoard* lb = board->AddComponent<LeaderBoard>([](LeaderBoard& l) { l.nameChild = "0"; });
  Text* next = Label(c, "Next", kBottom, {0, 30}, {440, 50}, 30, "NEXT LEVEL...");
  next->gameObject()->AddComponent<BlinkText>([](BlinkText& b) { b.duration = 0.5f; });
  cc.levelCompleted = panel->AddComponent<LevelCompleted>([&](LevelCompleted& l) {
    l.level = Format(level, "LEVEL (data)");
    l.leaderBoard = lb;
  });
}

}  // namespace

void RegisterCanvasTemplates(World& world) {
  world.RegisterTemplate(kStagePath, [](SceneObject& root) { BuildStage(root, 46, false); });
  world.RegisterTemplate(kStageLevelPath, [](SceneObject& root) { BuildStage(root, 84, true); });
}

CanvasController* BuildMainCanvas(World& world) {
  if (!world.LoadResource(kStagePath) || !world.LoadResource(kStageLevelPath))
    RegisterCanvasTemplates(world);

  SceneObject* root = world.CreateObject("Canvas");
  root->AddComponent<Canvas>([](Canvas& c) { c.sortingOrder = 10; });
  // One canvas unit per pixel on a 960-pixel-tall screen; wider screens get more width.
  root->AddComponent<CanvasScaler>([](CanvasScaler& s) {
    s.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    s.referenceResolution = {540, 960};
    s.matchWidthOrHeight = 1;
  });
  CanvasController* cc = root->AddComponent<CanvasController>();
  FightProgress* progress = root->AddComponent<FightProgress>();
  Transform* t = root->transform();
  BuildMenu(t, *cc, *progress);
  BuildHud(t, *cc);
  cc->gameOverComplete = BuildGameOver(t, "GameOverComplete", "GAME OVER", kRed);
  cc->gameOverUnCompleted = BuildGameOver(t, "GameOverUnCompleted", "LEVEL FAILED", kRed);
  BuildNewBest(t, *cc);
  BuildLevelCompleted(t, *cc);
  BuildPause(t, *cc);
  return cc;
}

}  // namespace crowdpull::content
