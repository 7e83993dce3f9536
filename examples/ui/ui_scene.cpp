// UI: the template's screen parts on one canvas. A level bar (best and current progress, the
// level and the next one), a card that fades as a whole, a blinking hint and two buttons: "+"
// (or Right) fills a quarter of the bar and starts the next level when it is full, "Fade" (or F)
// fades the card out and back in.

#include <algorithm>
#include <string>

#include "content/kit/scene_setup.h"
#include "content/kit/view.h"
#include "content/main/canvas_widgets.h"
#include "engine/core/world.h"
#include "game/frame/field.h"
#include "game/frame/mb.h"
#include "game/ui/level_bar.h"
#include "game/ui/ui_change.h"

namespace crowdpull::content {
namespace {

using namespace engine;
namespace wg = widgets;

// Keeps the level and its progress on the bar, and the card's fade.
class UiDemo : public MB {
 public:
  Ref<LevelBar> bar;
  Ref<UIChange> card;
  int level = 1;
  int quarters = 0;      // of the current level, 0..3
  int bestQuarters = 2;  // an earlier try's, drawn under the current fill
  float fadeSpeed = 3;
  bool faded = false;
  void Start() override {
    if (card) card->Alpha();
    Show();
  }
  void Update() override {
    if (Input::GetKeyDown("Right")) Add();
    if (Input::GetKeyDown("F")) faded = !faded;
    if (!card) return;
    const float to = faded ? 0.15f : 1, step = fadeSpeed * DT();
    card->alpha = std::clamp(to, card->alpha - step, card->alpha + step);
  }
  void Add() {
    if (++quarters == 4) {  // full: the next level, from empty
      ++level;
      quarters = 0;
    }
    Show();
  }
  void Show() {
    if (!bar) return;
    bar->Data(level, quarters / 4.0f, std::max(quarters, bestQuarters) / 4.0f,
              std::to_string(quarters * 25) + "% of level " + std::to_string(level), 0);
  }
};

const bool kFields = (FieldRegistry::Add<UiDemo>("level", &UiDemo::level),
                      FieldRegistry::Add<UiDemo>("bestQuarters", &UiDemo::bestQuarters),
                      FieldRegistry::Add<UiDemo>("fadeSpeed", &UiDemo::fadeSpeed));

}  // namespace

void BuildUiScene(World& w) {
  kit::BuildView(w, {0, 0, 0}, {4, 4});
  Transform* ui = kit::CreateScreenCanvas(w, "Canvas")->transform();
  wg::Backdrop(wg::Fill(ui, "Backdrop"), {0.12f, 0.15f, 0.26f, 1});
  wg::Title(ui, "Title", {0.5f, 1}, {0, -80}, {500, 90}, 64, "UI parts", wg::kGold);
  // The level bar: a track, the best fill under the current one, the two level badges.
  Transform* track = wg::Child(ui, "Bar", {0.5f, 1}, {0, -230}, {340, 36})->transform();
  auto* bar = track->gameObject()->AddComponent<LevelBar>([&](LevelBar& b) {
    b.bgImg = wg::Rounded(track->gameObject(), wg::kPill);
    auto fill = [&](const char* name, Color c) {
      Image* i = wg::Backdrop(wg::Fill(track, name), c);
      i->type = Image::Type::Filled;
      i->fillMethod = Image::FillMethod::Horizontal;
      return i;
    };
    b.bstImg = fill("Best", {0.45f, 0.6f, 0.9f, 0.6f});
    b.scrImg = fill("Score", wg::kGreen);
    for (float side : {-1.0f, 1.0f}) {
      SceneObject* badge = wg::Child(track, "Badge", {0.5f, 0.5f}, {side * 205, 0}, {64, 64});
      wg::Rounded(badge, side < 0 ? wg::kGreen : wg::kBlue);
      (side < 0 ? b.curLvlTxt : b.nxtLvlTxt) =
          wg::Label(badge->transform(), "Level", {0.5f, 0.5f}, {0, 0}, {64, 64}, 32);
    }
    b.lvlTxt = wg::Label(ui, "Caption", {0.5f, 1}, {0, -170}, {400, 50}, 34);
    b.dataTxt = wg::Label(ui, "Progress", {0.5f, 1}, {0, -290}, {400, 40}, 26);
  });
  // The card that fades as one.
  SceneObject* card = wg::Child(ui, "Card", {0.5f, 0.5f}, {0, -20}, {440, 300});
  wg::Rounded(card, wg::kCard);
  wg::Label(card->transform(), "Heading", {0.5f, 1}, {0, -50}, {400, 60}, 38, "A faded card");
  for (int i = 0; i < 4; ++i)
    wg::Rounded(
        wg::Child(card->transform(), "Chip", {0.5f, 0.5f}, {-150 + i * 100.0f, -30}, {80, 80}),
        i % 2 ? wg::kRed : wg::kGold);
  wg::Blinking(wg::Label(ui, "Hint", {0.5f, 0}, {0, 265}, {500, 50}, 34, "Tap + to fill the bar"),
               0.8f);
  Ref<UiDemo> demo = w.CreateObject("Demo")->AddComponent<UiDemo>([&](UiDemo& d) {
    d.bar = bar;
    d.card = card->AddComponent<UIChange>();
  });
  wg::Button(ui, "+", {0.5f, 0}, {-115, 150}, {200, 90}, wg::kGreen, "+", [demo] {
    if (demo) demo->Add();
  });
  wg::Button(ui, "Fade", {0.5f, 0}, {115, 150}, {200, 90}, wg::kBlue, "Fade", [demo] {
    if (demo) demo->faded = !demo->faded;
  });
}

}  // namespace crowdpull::content
