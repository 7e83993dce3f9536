// LevelBar: the stage layout (dot and marker positions, states, texts, animator states) and the
// bar layout (fills, pointers, captions, badge recolour).

#include <gtest/gtest.h>

#include <limits>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/ui/canvas.h"
#include "game/ui/level_bar.h"
#include "tests/game/ui/ui_fixture.h"

namespace crowdpull::testing {
namespace {

class LevelBarTest : public UiGameTest {
 protected:
  void SetUp() override {
    UiGameTest::SetUp();
    auto controller = std::make_shared<AnimatorController>("Stage");
    // These names must match the ones a Stage plays for its states; a later test reads them back
    // from the animator.
    for (const char* s : {"StageNone", "StageSelected", "StageDone"}) controller->AddState(s);
    // The controller is captured by value, and the templates below copy this lambda in turn,
    // because they build their objects after SetUp has returned.
    auto stage = [controller](SceneObject& root, bool withText) {
      root.AddComponent<RectTransform>()->SetSizeDelta({40, 40});
      root.AddComponent<Animator>([&](Animator& a) { a.SetRuntimeAnimatorController(controller); });
      // Dots keep a null levelTxt; only markers get a label.
      Text* t = nullptr;
      if (withText) {
        SceneObject* label = World::Current().CreateObject("Level", root.transform());
        label->AddComponent<RectTransform>();
        t = label->AddComponent<Text>();
      }
      root.AddComponent<Stage>([&](Stage& s) { s.levelTxt = t; });
    };
    dotPf = world->RegisterTemplate("Test/Dot", [stage](SceneObject& r) { stage(r, false); });
    markerPf = world->RegisterTemplate("Test/Marker", [stage](SceneObject& r) { stage(r, true); });

    SceneObject* canvas = world->CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* o = world->CreateObject("LevelBar", canvas->transform());
    o->AddComponent<RectTransform>()->SetSizeDelta({400, 80});
    // The callback fills in the layout choice and both templates while the component is being
    // added, before the frame below runs it.
    bar = o->AddComponent<LevelBar>([&](LevelBar& b) {
      b.isStage = true;
      b.stgPf = dotPf;
      b.stgLvlPf = markerPf;
    });
    Frame();
  }

  struct Seen {
    float x;
    StageState state;
  };
  std::vector<Seen> Dots() const {
    std::vector<Seen> out;
    for (const auto& s : bar->stages) out.push_back({s->transform()->localPosition().x, s->state});
    return out;
  }

  const Template* dotPf = nullptr;
  const Template* markerPf = nullptr;
  LevelBar* bar = nullptr;
};

void ExpectDots(const std::vector<std::pair<float, StageState>>& want,
                const std::vector<std::pair<float, StageState>>& got) {
  // A fatal assertion returns only from this helper, so it guards the indexing below but the
  // calling test carries on.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_FLOAT_EQ(got[i].first, want[i].first) << "dot " << i;
    EXPECT_EQ(got[i].second, want[i].second) << "dot " << i;
  }
}

TEST_F(LevelBarTest, StageLayoutPlacesMarkersAndDotsAndSetsTheirStates) {
  struct Case {
    int stage;
    float progress;
    std::vector<std::pair<float, StageState>> dots;
    float cur, nxt;
    StageState nxtState;
  };
  using S = StageState;
  // Dots are 80 apart and centred on 0, and each marker sits 95 beyond the outer dot: three dots
  // reach ±80, so the markers are at ±175. Progress is shared among the dots: half of three is
  // 1.5, so the first is done, the second selected and the third untouched. The next-level marker
  // turns done only in the row with full progress.
  const Case cases[] = {
      {1, 0, {{0, S::Selected}}, -95, 95, S::None},
      {3, 0.5f, {{-80, S::Done}, {0, S::Selected}, {80, S::None}}, -175, 175, S::None},
      {3, 1, {{-80, S::Done}, {0, S::Done}, {80, S::Done}}, -175, 175, S::Done},
  };
  // The same bar is laid out again for each row, so parts left over from an earlier row would show
  // up in the child count at the end.
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.stage << " stages at " << k.progress);
    bar->Data(4, k.progress, 0, "", k.stage);
    Frame();  // layout applied; the previous row destroyed
    std::vector<std::pair<float, StageState>> got;
    for (const Seen& s : Dots()) got.emplace_back(s.x, s.state);
    ExpectDots(k.dots, got);
    ASSERT_TRUE(bar->curLvl && bar->nxtLvl);
    EXPECT_FLOAT_EQ(bar->curLvl->transform()->localPosition().x, k.cur);
    EXPECT_FLOAT_EQ(bar->nxtLvl->transform()->localPosition().x, k.nxt);
    EXPECT_EQ(bar->curLvl->state, S::Done);
    EXPECT_EQ(bar->nxtLvl->state, k.nxtState);
    EXPECT_EQ(bar->curLvl->levelTxt->text(), "4");
    EXPECT_EQ(bar->nxtLvl->levelTxt->text(), "5");
    // Only the new row remains: every earlier dot and marker is gone.
    EXPECT_EQ(bar->transform()->childCount(), k.stage + 2);
  }
}

// The last level an int holds: the next one is counted past it, not wrapped (nor undefined).
TEST_F(LevelBarTest, NextLevelMarkerAtTheTopOfTheRange) {
  for (int level : {std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max()}) {
    bar->Data(level, 0, 0, "", 1);
    Frame();
    ASSERT_TRUE(bar->nxtLvl);
    // The cast comes before the addition, because adding 1 to the largest int would overflow.
    EXPECT_EQ(bar->nxtLvl->levelTxt->text(), std::to_string(static_cast<long long>(level) + 1));
  }
}

TEST_F(LevelBarTest, StateChangesPlayTheNamedAnimatorState) {
  bar->Data(2, 0.5f, 0, "", 3);
  Frame();
  EXPECT_EQ(bar->stages[0]->GetComponent<Animator>()->currentStateName(), "StageDone");
  EXPECT_EQ(bar->stages[1]->GetComponent<Animator>()->currentStateName(), "StageSelected");
  EXPECT_EQ(bar->stages[2]->GetComponent<Animator>()->currentStateName(), "StageNone");
  // The same state again plays nothing: the state time keeps running.
  Animator* selected = bar->stages[1]->GetComponent<Animator>();
  // Ten frames move the state time well off its start, so a restart by the repeated SetState would
  // read lower than `t` one frame later.
  Frames(10);
  const float t = selected->GetCurrentAnimatorStateInfo().normalizedTime;
  bar->stages[1]->SetState(StageState::Selected);
  Frame();
  EXPECT_GT(selected->GetCurrentAnimatorStateInfo().normalizedTime, t);
}

TEST_F(LevelBarTest, WithoutMarkersTheStageLayoutShowsTheCaption) {
  SceneObject* caption = world->CreateObject("Caption", bar->transform());
  caption->AddComponent<RectTransform>();
  bar->lvlTxt = caption->AddComponent<Text>();
  // With the markers switched off, the level number goes into the caption, as the format followed
  // by the number, while the dots are still made.
  bar->isCurNxtLvl = false;
  bar->format = "LV";
  bar->Data(7, 0, 0, "", 2);
  Frame();
  EXPECT_EQ(bar->lvlTxt->text(), "LV7");
  EXPECT_FALSE(bar->curLvl);
  EXPECT_EQ(bar->stages.size(), 2u);
}

class BarLayoutTest : public UiGameTest {
 protected:
  // isStage keeps its default here, which gives the bar layout with fills and pointers instead of
  // dots.
  void SetUp() override {
    UiGameTest::SetUp();
    SceneObject* canvas = world->CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    root = canvas->transform();
    SceneObject* o = world->CreateObject("LevelBar", root);
    o->AddComponent<RectTransform>();
    bar = o->AddComponent<LevelBar>();
    bar->bgImg = MakeImage("Bg", {300, 20});
    bar->bstImg = MakeImage("Best", {300, 20});
    bar->scrImg = MakeImage("Score", {300, 20});
    // The fill is green so that the badge test can tell it from the badge's white.
    bar->scrImg->color = Color(0, 1, 0, 1);
    bar->scrPtrImg = MakeImage("ScorePtr", {10, 10});
    // The height of 12 is there to show that moving the pointer changes only its x.
    bar->scrPtrImg->rectTransform()->SetAnchoredPosition({0, 12});
    bar->bstPtrImg = MakeImage("BestPtr", {10, 10});
    bar->nxtLvlImg = MakeImage("Badge", {30, 30});
    bar->curLvlTxt = MakeText("Cur");
    bar->nxtLvlTxt = MakeText("Nxt");
    bar->lvlTxt = MakeText("Caption");
    bar->dataTxt = MakeText("Data");
  }
  Image* MakeImage(const char* name, Vector2 size) {
    SceneObject* o = world->CreateObject(name, bar->transform());
    o->AddComponent<RectTransform>()->SetSizeDelta(size);
    return o->AddComponent<Image>();
  }
  Text* MakeText(const char* name) {
    SceneObject* o = world->CreateObject(name, bar->transform());
    o->AddComponent<RectTransform>();
    return o->AddComponent<Text>();
  }
  Transform* root = nullptr;
  LevelBar* bar = nullptr;
};

TEST_F(BarLayoutTest, FillsPointersAndTexts) {
  // A pointer sits at the end of its fill, measured from the middle of the 300-wide bar: 0.25 ×
  // 300 − 150 = −75 and 0.75 × 300 − 150 = 75. The checks follow without a frame, since this
  // layout is applied within Data itself.
  bar->Data(4, 0.25f, 0.75f, "3 / 4", 1);
  EXPECT_EQ(bar->curLvlTxt->text(), "4");
  EXPECT_EQ(bar->nxtLvlTxt->text(), "5");
  EXPECT_EQ(bar->lvlTxt->text(), "LEVEL 4");
  EXPECT_EQ(bar->dataTxt->text(), "3 / 4");
  EXPECT_FLOAT_EQ(bar->scrImg->fillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(bar->bstImg->fillAmount(), 0.75f);
  EXPECT_EQ(bar->scrPtrImg->rectTransform()->anchoredPosition(), Vector2(-75, 12));
  EXPECT_EQ(bar->bstPtrImg->rectTransform()->anchoredPosition(), Vector2(75, 0));
}

TEST_F(BarLayoutTest, NextLevelTextAtTheTopOfTheRange) {
  // The next level is one past what an int holds, so its text has to come from a wider type.
  bar->Data(std::numeric_limits<int>::max(), 0, 0, "", 1);
  EXPECT_EQ(bar->curLvlTxt->text(), "2147483647");
  EXPECT_EQ(bar->nxtLvlTxt->text(), "2147483648");
}

TEST_F(BarLayoutTest, TheBadgeTakesTheFillColourOnlyWhenTheBarIsFull) {
  for (float progress : {0.998f, 0.999f}) {
    // The badge goes back to white for each row, so a colour taken in one row cannot pass for the
    // result of another.
    bar->nxtLvlImg->color = Color::white();
    bar->Data(1, progress, 0, "", 1);
    EXPECT_EQ(bar->nxtLvlImg->color, progress >= 0.999f ? bar->scrImg->color : Color::white())
        << progress;
  }
}

TEST_F(BarLayoutTest, InactiveReferencesAreSkipped) {
  bar->curLvlTxt->gameObject()->SetActive(false);
  // SetText still works on the inactive label, so "old" surviving the next call shows that Data
  // passed it over, while the active label beside it is updated.
  bar->curLvlTxt->SetText("old");
  bar->Data(4, 0, 0, "", 1);
  EXPECT_EQ(bar->curLvlTxt->text(), "old");
  EXPECT_EQ(bar->nxtLvlTxt->text(), "5");
}

}  // namespace
}  // namespace crowdpull::testing
