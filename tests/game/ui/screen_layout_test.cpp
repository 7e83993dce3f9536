// The look of the real screens at a phone-shaped, a tall, a square and a landscape window: every
// screen's parts lie on the screen, none covers another, every label fits its box, buttons are a
// thumb wide, the level bar's dots and markers sit apart inside their pill, an end card grows
// with its results list and keeps it clear of its button, and the HUD's bar and score step aside
// during a rope fight.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/crowd/a_crowd.h"
#include "game/crowd/player.h"
#include "game/ui/canvas_controller.h"
#include "tests/game/ui/ui_fixture.h"

namespace crowdpull::testing {
namespace {

struct Screen {
  int width, height;
};

struct Box {
  float x0, y0, x1, y1;
  bool Overlaps(const Box& o) const {
    constexpr float kTouch = 0.5f;  // shared edges are fine
    return x0 < o.x1 - kTouch && o.x0 < x1 - kTouch && y0 < o.y1 - kTouch && o.y0 < y1 - kTouch;
  }
  bool Inside(const Box& o) const {
    constexpr float kSlack = 0.5f;
    return x0 >= o.x0 - kSlack && y0 >= o.y0 - kSlack && x1 <= o.x1 + kSlack && y1 <= o.y1 + kSlack;
  }
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
};

std::string Show(const Box& b) {
  return "[" + std::to_string(b.x0) + ", " + std::to_string(b.y0) + " .. " + std::to_string(b.x1) +
         ", " + std::to_string(b.y1) + "]";
}

// Screen pixels of a UI object (screen-space canvases: world units are pixels).
Box BoxOf(SceneObject* o) {
  auto c = o->GetComponent<RectTransform>()->GetWorldCorners();
  return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
          std::max(c[0].y, c[2].y)};
}

// The real scenes at a window of `Size()`, on the start menu of "Main".
class ScreensTest : public UiGameTest {
 protected:
  virtual Screen Size() const = 0;
  void SetUp() override {
    UiGameTest::SetUp();
    world->SetScreenSize(Size().width, Size().height);
    content::RegisterAll(*world);
    world->LoadScene(content::kFirstScene);
    for (int i = 0; i < 300 && world->activeSceneName() != "Main"; ++i) Frame();
    ASSERT_EQ(world->activeSceneName(), "Main");
    Frames(2);
  }

  CanvasController& CC() { return *A::CC(); }
  Box ScreenBox() const {
    return {0, 0, static_cast<float>(Size().width), static_cast<float>(Size().height)};
  }
  // A thumb on a 540 × 960 screen is 90 pixels; the canvas keeps that share of the screen.
  float Thumb() const {
    return 90 * std::min(Size().width / 540.0f, Size().height / 960.0f) - 0.5f;
  }
  static SceneObject* At(SceneObject* root, const std::string& path) {
    Transform* t = root->transform()->Find(path);
    EXPECT_NE(t, nullptr) << "no " << path << " under " << root->name();
    return t ? t->gameObject() : nullptr;
  }

  // Every shown graphic under `root` lies on the screen and every label fits its box; every
  // button is a thumb wide and tall.
  void ExpectOnScreen(SceneObject* root) {
    const Box screen = ScreenBox();
    std::vector<Transform*> todo{root->transform()};
    while (!todo.empty()) {
      Transform* t = todo.back();
      todo.pop_back();
      SceneObject* o = t->gameObject();
      if (!o->activeInHierarchy()) continue;
      for (Transform* child : t->children()) todo.push_back(child);
      const auto* graphic = o->GetComponent<Graphic>();
      if (!graphic || !graphic->enabled() || graphic->color.a <= 0) continue;
      const Box box = BoxOf(o);
      EXPECT_TRUE(box.Inside(screen)) << o->name() << " runs off the screen: " << Show(box);
      if (const auto* text = o->GetComponent<Text>(); text && !text->text().empty()) {
        // A label that shrinks to fit must fit at its smallest size at least.
        engine::TextSettings at = text->settings();
        if (text->resizeTextForBestFit) at.fontSize = text->resizeTextMinSize;
        const float width = o->GetComponent<RectTransform>()->rect().width;
        const bool wraps = text->horizontalOverflow == HorizontalWrapMode::Wrap;
        const Vector2 size = engine::MeasureText(text->text(), at, wraps ? width : 0);
        EXPECT_LE(size.x, width + 1) << "'" << text->text() << "' is wider than its box";
        EXPECT_LE(size.y, o->GetComponent<RectTransform>()->rect().height + 1)
            << "'" << text->text() << "' is taller than its box";
      }
      if (o->GetComponent<engine::Button>()) {
        EXPECT_GE(box.width(), Thumb()) << o->name() << " is narrower than a thumb";
        EXPECT_GE(box.height(), Thumb()) << o->name() << " is shorter than a thumb";
      }
    }
  }

  // None of the parts named by `paths` under `root` covers another.
  void ExpectApart(SceneObject* root, const std::vector<std::string>& paths) {
    std::vector<std::pair<std::string, Box>> boxes;
    for (const auto& path : paths)
      if (SceneObject* o = At(root, path); o && o->activeInHierarchy())
        boxes.emplace_back(path, BoxOf(o));
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(boxes[i].second.Overlaps(boxes[j].second))
            << root->name() << ": " << boxes[i].first << " " << Show(boxes[i].second) << " covers "
            << boxes[j].first << " " << Show(boxes[j].second);
  }

  // The parts of an end card lie inside the card, apart from one another.
  void ExpectCard(SceneObject* panel, const std::vector<std::string>& parts) {
    ASSERT_TRUE(panel->activeInHierarchy()) << panel->name();
    ExpectOnScreen(panel);
    SceneObject* card = At(panel, "Card");
    for (const auto& part : parts) {
      SceneObject* o = At(card, part);
      if (!o) continue;
      EXPECT_TRUE(BoxOf(o).Inside(BoxOf(card)))
          << panel->name() << ": " << part << " sticks out of the card";
    }
    ExpectApart(card, parts);
  }
  static float Height(SceneObject* o) { return o->GetComponent<RectTransform>()->rect().height; }
};

class ScreenLayoutTest : public ScreensTest, public ::testing::WithParamInterface<Screen> {
 protected:
  Screen Size() const override { return GetParam(); }
};

class FightFadeTest : public ScreensTest {
 protected:
  Screen Size() const override { return {540, 960}; }
};

TEST_P(ScreenLayoutTest, EveryScreenFitsWithNothingCovered) {
  SceneObject* menu = CC().menu.get();
  ExpectOnScreen(menu);
  ExpectApart(menu, {"Title", "LevelBadge", "NameCaption", "PlayerName", "Play", "TapHint"});

  // The longest name the field takes, in wide letters, stays inside the field.
  CC().playerNameInp->SetText("WWWWWWWWWWWWWWWW");
  Frame();
  ExpectOnScreen(menu);

  Tap({Size().width * 0.1f, Size().height * 0.5f});
  ASSERT_EQ(GameController::State, GameState::Playing);
  Frame();
  SceneObject* hud = CC().hud.get();
  ExpectOnScreen(hud);
  ExpectApart(hud, {"Pause", "Info/LevelBar/Back", "Info/ScoreBadge"});
  // The dots and level markers: apart (the pulsing current dot included) and inside the pill.
  const LevelBar& bar = *CC().hudLevelBar;
  ASSERT_EQ(bar.stages.size(), 3u);
  std::vector<SceneObject*> marks{bar.curLvl->gameObject(), bar.nxtLvl->gameObject()};
  for (const auto& s : bar.stages) marks.push_back(s->gameObject());
  const Box pill = BoxOf(At(hud, "Info/LevelBar/Back"));
  for (size_t i = 0; i < marks.size(); ++i) {
    EXPECT_TRUE(BoxOf(marks[i]).Inside(pill)) << "level bar mark " << i << " leaves its pill";
    for (size_t j = i + 1; j < marks.size(); ++j)
      EXPECT_FALSE(BoxOf(marks[i]).Overlaps(BoxOf(marks[j])))
          << "level bar marks " << i << " and " << j << " touch";
  }

  CC().Pause(0);
  Frames(2);
  ExpectCard(CC().pause.get(), {"Title", "Resume"});
  CC().Resume(0);
  Frames(2);

  A::GameOver(false);
  Frames(70);  // the scene waits a second before the panel
  ExpectCard(CC().gameOverUnCompleted->gameObject(), {"Title", "Score", "Best", "Replay"});
  CanvasController::Hide(CC().gameOverUnCompleted);

  CC().GameOver(0, 0, 0, 1, {}, true);
  Frames(2);
  ExpectCard(CC().gameOverComplete->gameObject(), {"Title", "Score", "Best", "Replay"});
  CanvasController::Hide(CC().gameOverComplete);

  CC().NewBest(0, 120, 1, {});
  Frames(2);
  ExpectCard(CC().newBest->gameObject(), {"Title", "Ring", "Replay"});
  CanvasController::Hide(CC().newBest);

  CC().LevelCompleted(0, 1, {});
  Frames(2);
  ExpectCard(CC().levelCompleted->gameObject(), {"Level", "Title", "Next"});
}

TEST_P(ScreenLayoutTest, AnEndCardGrowsWithItsResultsList) {
  A::GC()->Play();
  Frame();
  CC().GameOver(0, 0, 0, 1, {}, false);
  Frames(2);
  const float emptyHeight = Height(At(CC().gameOverUnCompleted->gameObject(), "Card"));

  const std::vector<LeaderBoardData> four = {
      {"Ann", 40, 0, true, true, Color::white()},
      {"Bot 1", 30, 0, false, true, Color::white()},
      {"Bot 2", 20, 0, false, true, Color::white()},
      {"Bot 3", 10, 0, false, true, Color::white()},
  };
  CC().GameOver(0, 0, 0, 1, four, true);
  Frames(2);
  SceneObject* panel = CC().gameOverComplete->gameObject();
  SceneObject* card = At(panel, "Card");
  EXPECT_FLOAT_EQ(Height(card) - emptyHeight, 4 * 50);  // four rows of 50 units
  ExpectCard(panel, {"Title", "Score", "Best", "LeaderBoard", "Replay"});
  EXPECT_EQ(TextOf(At(card, "LeaderBoard")->transform()->GetChild(0)->GetChild(0)->gameObject()),
            "Ann");
}

TEST_F(FightFadeTest, TheHudsBarAndScoreStepAsideDuringAFight) {
  A::GC()->Play();
  Frame();
  Player* player = A::Player();
  ASSERT_NE(player, nullptr);
  auto* info = At(CC().hud.get(), "Info")->GetComponent<CanvasGroup>();
  ASSERT_NE(info, nullptr);
  EXPECT_FLOAT_EQ(info->alpha, 1);

  player->isFighting = true;
  Frames(30);  // a quarter of a second fades it out
  EXPECT_FLOAT_EQ(info->alpha, 0);
  EXPECT_TRUE(At(CC().hud.get(), "Pause")->activeInHierarchy());
  player->isFighting = false;
  Frames(8);
  EXPECT_GT(info->alpha, 0);
  EXPECT_LT(info->alpha, 1);  // it comes back smoothly
  Frames(30);
  EXPECT_FLOAT_EQ(info->alpha, 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayoutTest,
                         ::testing::Values(Screen{540, 960}, Screen{1280, 720}, Screen{540, 1200},
                                           Screen{800, 800}),
                         [](const ::testing::TestParamInfo<Screen>& p) {
                           return std::to_string(p.param.width) + "x" +
                                  std::to_string(p.param.height);
                         });

}  // namespace
}  // namespace crowdpull::testing
