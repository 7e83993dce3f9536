/*
 * Builds the pause, game-over, new-best and level-completed panels in code. Each builder fills the
 * root with a dimming backdrop, centres a card on it and adds the texts and controls, then binds
 * the finished texts to the component that updates them. The panels with a ranking share
 * ResultsList, which also attaches the component that sizes their card. Game-over panels are
 * returned to the caller; the others store themselves in the CanvasController.
 */
#include "content/main/canvas_panels.h"

#include "content/main/canvas_art.h"
#include "content/main/canvas_parts.h"
#include "content/main/canvas_widgets.h"
#include "game/ui/blink_text.h"
#include "game/ui/canvas_controller.h"

namespace crowdpull::content {
namespace {

using namespace engine;
using namespace widgets;

const Vector2 kTop{0.5f, 1}, kMid{0.5f, 0.5f}, kBottom{0.5f, 0};
constexpr float kCardWidth = 460;  // leaves a margin of 40 on the narrowest canvas
// Both the row spacing in ResultsList and the card heights in its callers derive from this, so
// they change together.
constexpr float kRowHeight = 50;

// The height is only the starting one where ResultsList later attaches a CardFit to the same card.
SceneObject* Card(SceneObject* panel, float height) {
  SceneObject* card = Child(panel->transform(), "Card", kMid, {0, 0}, {kCardWidth, height});
  Rounded(card, kCard);
  return card;
}

// A results list of `rows` rows under the top of `card`, and the CardFit that keeps the card
// as tall as its fixed part (`fixedHeight`) and the rows the list shows.
SceneObject* ResultsList(SceneObject* panel, SceneObject* card, float top, int rows,
                         float fixedHeight, bool withScore) {
  SceneObject* board = Child(card->transform(), "LeaderBoard", kTop, {0, -top},
                             {kCardWidth - 40, kRowHeight * rows});
  for (int i = 0; i < rows; ++i) {
    // Rows are 50 apart and 48 tall, which leaves a gap of 2; the third row starts 100 below the
    // list's top.
    SceneObject* row = Child(board->transform(), "Row", kTop, {0, -kRowHeight * i},
                             {kCardWidth - 40, kRowHeight - 2});
    Backdrop(row, Color(0, 0, 0, 0))->raycastTarget = false;
    if (withScore) {
      // Name is created before Score, so it is the row's first child and Score the second. The
      // callers' "0" and "1" follow this order.
      Label(row->transform(), "Name", {0, 0.5f}, {150, 0}, {280, 44}, 26, {}, Color::white(),
            false);
      Label(row->transform(), "Score", {1, 0.5f}, {-60, 0}, {110, 44}, 26);
    } else {
      // Without a score column the name gets 400 units of width instead of 280.
      Label(row->transform(), "Name", kMid, {0, 0}, {kCardWidth - 60, 44}, 26, {}, Color::white(),
            false);
    }
  }
  // Sits on the panel rather than on the card, and needs both the card and the list to exist
  // already.
  panel->AddComponent<CardFit>([&](CardFit& f) {
    f.card = card->GetComponent<RectTransform>();
    f.list = board->GetComponent<RectTransform>();
    f.fixedHeight = fixedHeight;
  });
  return board;
}

}  // namespace

void BuildPause(Transform* root, CanvasController& cc) {
  SceneObject* pause = Fill(root, "Pause");
  cc.pause = pause;
  Backdrop(pause, Color(0, 0, 0, 0.55f));
  SceneObject* card = Card(pause, 300);
  Transform* c = card->transform();
  Title(c, "Title", kTop, {0, -36}, {420, 90}, 60, "PAUSED", Color::white());
  // Resume between the fullscreen and sound switches.
  FullscreenSwitch(c, "Fullscreen", kBottom, {-163, 36}, {104, 120}, kBlue);
  Button(c, "Resume", kBottom, {0, 36}, {210, 120}, kGreen, "RESUME", UIButtonType::Resume);
  SoundSwitch(c, "Sound", kBottom, {163, 36}, {104, 120}, kBlue);
}

// One builder serves both game-over outcomes, which differ just in name, title and title colour.
// That is why it returns the panel's component instead of choosing a controller field itself.
GameOver* BuildGameOver(Transform* root, const char* name, const char* title, Color titleCol) {
  SceneObject* panel = Fill(root, name);
  Backdrop(panel, Color(0, 0, 0, 0.55f));
  // Title, score and best above the list; the replay button below it.
  constexpr float kListTop = 270, kBelow = 24 + 110 + 28;
  // Starts with room for all four rows: 270 + 200 + 162 = 632.
  SceneObject* card = Card(panel, kListTop + kRowHeight * 4 + kBelow);
  Transform* c = card->transform();
  Title(c, "Title", kTop, {0, -36}, {420, 84}, 52, title, titleCol);
  Text* score = Label(c, "Score", kTop, {0, -128}, {420, 64}, 42);
  Text* best = Label(c, "Best", kTop, {0, -196}, {420, 52}, 32, {}, kGold);
  // Passes 270 + 162 = 432, the card's height without its rows. It has to match the sum used for
  // the card above, or the fitted height would disagree with the layout.
  SceneObject* board = ResultsList(panel, card, kListTop, 4, kListTop + kBelow, true);
  LeaderBoard* lb = board->AddComponent<LeaderBoard>([](LeaderBoard& l) {
    l.nameChild = "0";
    l.scoreChild = "1";
  });
  Button(c, "Replay", kBottom, {0, 28}, {340, 110}, kBlue, "REPLAY", UIButtonType::Replay);
  return panel->AddComponent<GameOver>([&](GameOver& g) {
    g.score = Format(score, "SCORE (data)");
    g.best = Format(best, "BEST (data)");
    g.leaderBoard = lb;
  });
}

void BuildNewBest(Transform* root, CanvasController& cc) {
  SceneObject* panel = Fill(root, "NewBest");
  Backdrop(panel, Color(0, 0, 0, 0.55f));
  // This panel has no list and so no CardFit; the card stays 520 tall.
  SceneObject* card = Card(panel, 520);
  Transform* c = card->transform();
  Title(c, "Title", kTop, {0, -36}, {420, 90}, 58, "NEW BEST!", kGold);
  // A soft gold glow behind the number.
  SceneObject* glow = Child(c, "Glow", kMid, {0, 10}, {230, 230});
  glow->AddComponent<Image>([](Image& i) {
    i.sprite = GetCanvasArt().dot;
    i.color = Color(1, 0.82f, 0.25f, 0.16f);
    i.raycastTarget = false;
  });
  // Same centre and size as the glow. The ring's outer radius in its 64-pixel art is 27 + 4 = 31,
  // equal to the disc's, so the ring traces the glow's edge.
  SceneObject* ring = Child(c, "Ring", kMid, {0, 10}, {230, 230});
  ring->AddComponent<Image>([](Image& i) {
    i.sprite = GetCanvasArt().ring;
    i.color = Color(1, 0.82f, 0.25f, 0.7f);
    i.raycastTarget = false;
  });
  Text* score = Label(c, "Score", kMid, {0, 10}, {420, 130}, 76);
  Button(c, "Replay", kBottom, {0, 28}, {340, 110}, kBlue, "REPLAY", UIButtonType::Replay);
  cc.newBest = panel->AddComponent<NewBest>([&](NewBest& n) { n.score = Format(score, "(data)"); });
}

void BuildLevelCompleted(Transform* root, CanvasController& cc) {
  SceneObject* panel = Fill(root, "LevelCompleted");
  Backdrop(panel, Color(0, 0, 0, 0.4f));
  constexpr float kListTop = 196, kBelow = 24 + 50 + 20;
  // Two rows here: 196 + 100 + 94 = 390, of which 290 is the fixed part given to ResultsList.
  SceneObject* card = Card(panel, kListTop + kRowHeight * 2 + kBelow);
  Transform* c = card->transform();
  Text* level = Label(c, "Level", kTop, {0, -32}, {420, 64}, 42, {}, Color::white());
  Title(c, "Title", kTop, {0, -104}, {420, 84}, 60, "COMPLETED!", kGreen);
  SceneObject* board = ResultsList(panel, card, kListTop, 2, kListTop + kBelow, false);
  // The rows were built without a Score label, so scoreChild keeps its default.
  LeaderBoard* lb = board->AddComponent<LeaderBoard>([](LeaderBoard& l) { l.nameChild = "0"; });
  Text* next = Label(c, "Next", kBottom, {0, 24}, {420, 50}, 30, "NEXT LEVEL...");
  Blinking(next, 0.5f);
  // No button leads on from this panel; it carries a time instead.
  cc.levelCompleted = panel->AddComponent<LevelCompleted>([&](LevelCompleted& l) {
    l.level = Format(level, "LEVEL (data)");
    l.leaderBoard = lb;
    l.time = 1.75f;  // long enough to read the card before the next level loads
  });
}

}  // namespace crowdpull::content
