// The UI variants: button dispatch, palette skins, subtree fading, blinking text, the tutorial
// hand and the text labels of the HUD.

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/ui/blink_text.h"
#include "game/ui/canvas_controller.h"
#include "game/ui/flexible_ui.h"
#include "game/ui/tutorial_hand.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_change.h"
#include "tests/game/ui/ui_fixture.h"

namespace crowdpull::testing {
namespace {

// Puts UI components on objects in a small world and checks what they leave behind: label text,
// colours, fonts, game state, scene loads and the position of a moving hand. Each test gives a
// component its references, sets its public fields, then either calls it directly or runs frames
// so that its per-frame work happens. The order matters throughout, since several expected values
// build on what an earlier step in the same test left.
class VariantsTest : public UiGameTest {
 protected:
  SceneObject* UiObject(const char* name, Transform* parent = nullptr) {
    SceneObject* o = world->CreateObject(name, parent);
    o->AddComponent<RectTransform>();
    return o;
  }
};

TEST_F(VariantsTest, FormatTxtAndHudTimeTexts) {
  SceneObject* o = UiObject("Label");
  Text* t = o->AddComponent<Text>();
  auto* f = o->AddComponent<FormatTxt>([&](FormatTxt& x) { x.txt = t; });
  auto* h = o->AddComponent<HudTime>([&](HudTime& x) { x.txt = t; });
  struct Case {
    const char* format;
    float data;
    const char* text;
  };
  // A format without the placeholder gets the number appended, so "x" with 3 gives "x3", and a
  // format holding it twice has both replaced. Whole numbers print without a fraction, while 2.5
  // keeps its own.
  for (const Case& k : {Case{"LEVEL (data)", 7, "LEVEL 7"}, Case{"x", 3, "x3"},
                        Case{"(data)", 2.5f, "2.5"}, Case{"(data)/(data)", 4, "4/4"}}) {
    f->format = k.format;
    f->Data(k.data);
    EXPECT_EQ(t->text(), k.text) << k.format;
  }
  // Seconds are cut, not rounded, so 65.9 gives "01:05". Minutes wrap at the hour: 3725 s is 62
  // min 5 s and shows "02:05".
  for (auto [seconds, text] :
       {std::pair{65.9f, "01:05"}, {3725.0f, "02:05"}, {0.0f, "00:00"}, {119.99f, "01:59"}}) {
    h->Data(seconds);
    EXPECT_EQ(t->text(), text) << seconds;
  }
  f->txt.reset();
  f->Data(1);  // no label: nothing happens
  // The text is still the one HudTime wrote for 119.99, which shows that FormatTxt did not touch
  // it.
  EXPECT_EQ(t->text(), "01:59");
}

TEST_F(VariantsTest, UIButtonDispatchesByKindAndIgnoresUnknownKinds) {
  SceneObject* panel = UiObject("Pause");
  CanvasController* cc = world->CreateObject("Canvas")->AddComponent<CanvasController>();
  cc->pause = panel;
  GameController::State = GameState::Playing;
  auto* button = UiObject("Button")->AddComponent<UIButton>();
  button->type = static_cast<UIButtonType>(42);
  button->Click();
  Frame();
  EXPECT_EQ(GameController::State, GameState::Playing);
  button->type = UIButtonType::Pause;
  button->Click();
  Frame();
  EXPECT_EQ(GameController::State, GameState::Pause);
  button->type = UIButtonType::Resume;
  button->Click();
  Frame();
  EXPECT_EQ(GameController::State, GameState::Playing);
  // Taken just before the replay, so the check counts one further load whatever was loaded
  // earlier.
  const long loads = world->sceneLoadCount();
  world->RegisterScene("Main", [](World&) {});
  button->type = UIButtonType::Replay;
  button->Click();
  Frame();
  EXPECT_EQ(world->sceneLoadCount(), loads + 1);
}

TEST_F(VariantsTest, SkinsTakePaletteEntriesAndFallBackToTheFirst) {
  auto skin = std::make_shared<FlexibleUIData>();
  skin->isUpdate = true;
  skin->colors = {Color(1, 0, 0, 0.5f), Color(0, 1, 0, 1), Color(0, 0, 1, 1)};
  auto font = Font::BuiltIn();
  skin->fonts = {font};
  struct Case {
    FlexibleUIType::UIType type;
    int colorIdx;
    bool isAplha;
    Color want;  // the element's colour afterwards (it starts white at alpha 0.8)
    bool fontChanged;
  };
  using U = FlexibleUIType::UIType;
  // The palette has three colours, so index 5 is out of range and index 2 is the last. With
  // isAplha set, the image takes the palette's alpha 0.5 but the text stays at 0.8.
  const Case cases[] = {
      {U::Image, 5, true, Color(1, 0, 0, 0.5f), false},  // past the end: colour 0, its alpha
      {U::Image, 1, false, Color(0, 1, 0, 1), false},
      {U::Text, 2, true, Color(0, 0, 1, 0.8f), true},  // keeps its own alpha
      {U::TextColor, 2, false, Color(0, 0, 1, 1), false},
      {U::TextFont, 2, false, Color(1, 1, 1, 0.8f), true},
  };
  for (const Case& k : cases) {
    SceneObject* o = world->CreateObject("Skinned");
    o->AddComponent<RectTransform>();
    Graphic* g = nullptr;
    if (k.type == U::Image)
      g = o->AddComponent<Image>();
    else
      g = o->AddComponent<Text>();
    g->color = Color(1, 1, 1, 0.8f);
    // The graphic must already exist with its starting colour, because some expected values keep
    // part of it. No frame runs before the checks, so the skin has to be applied by the time
    // Construct returns.
    world->Construct([&] {
      o->AddComponent<FlexibleUIType>([&](FlexibleUIType& f) {
        f.skinData = skin;
        f.type = k.type;
        f.colorIdx = k.colorIdx;
        f.isAplha = k.isAplha;
      });
    });
    EXPECT_EQ(g->color, k.want) << static_cast<int>(k.type);
    if (auto* t = dynamic_cast<Text*>(g)) {
      // Compares in both directions: the TextColor case must also leave the font alone.
      EXPECT_EQ(t->font == font, k.fontChanged);
    }
  }
  // A skin switched off changes nothing.
  skin->isUpdate = false;
  SceneObject* o = UiObject("Off");
  Image* image = o->AddComponent<Image>();
  o->AddComponent<FlexibleUIType>([&](FlexibleUIType& f) { f.skinData = skin; });
  // No palette entry is white, so a colour taken from the skin would show here.
  EXPECT_EQ(image->color, Color::white());
}

TEST_F(VariantsTest, UIChangeFadesTheSubtreeFromTheAlphasItRecorded) {
  SceneObject* panel = UiObject("Panel");
  Image* image = panel->AddComponent<Image>([](Image& i) { i.color = Color(1, 0, 0, 0.5f); });
  Text* text = UiObject("Text", panel->transform())->AddComponent<Text>();
  auto* fader = panel->AddComponent<UIChange>();
  fader->Alpha();
  ASSERT_EQ(fader->imgLis.size(), 1u);
  ASSERT_EQ(fader->txtLis.size(), 1u);
  // The fader's alpha multiplies each recorded alpha: 0.5 * 0.5 gives 0.25 for the image, 1 * 0.5
  // gives 0.5 for the child's text. The other channels stay as they are.
  fader->alpha = 0.5f;
  Frame();
  EXPECT_FLOAT_EQ(image->color.a, 0.25f);
  EXPECT_FLOAT_EQ(text->color.a, 0.5f);
  EXPECT_FLOAT_EQ(image->color.r, 1);
  // A value above 1 is clamped to 1 during the frame. The image then returns to its recorded 0.5,
  // as the factor applies to the recorded alpha and not to the faded 0.25.
  fader->alpha = 2;
  Frame();
  EXPECT_EQ(fader->alpha, 1);
  EXPECT_FLOAT_EQ(image->color.a, 0.5f);
  // Recording again makes the alphas of now the base.
  image->color.a = 0.2f;
  fader->Alpha();
  fader->alpha = 0.5f;
  Frame();
  // 0.2 * 0.5 gives 0.1; the first recording would have given 0.25.
  EXPECT_FLOAT_EQ(image->color.a, 0.1f);
}

TEST_F(VariantsTest, BlinkTextFadesOutAndBackIn) {
  SceneObject* o = UiObject("Blink");
  Text* text = o->AddComponent<Text>();
  o->AddComponent<BlinkText>();
  Frame();  // the first frame starts opaque, then takes one step
  EXPECT_NEAR(text->color.a, 1 - 1 / 60.0f, 1e-4);
  // With the frame above this makes 60 steps of 1/60, which bring the alpha from 1 down to about
  // 0.
  Frames(59);  // 1 s
  EXPECT_NEAR(text->color.a, 0, 0.02);
  Frames(60);  // 2 s; the turn at the bottom overshoots by a frame
  EXPECT_NEAR(text->color.a, 1, 0.05);
}

TEST_F(VariantsTest, TutorialHandFollowsTheSampledCurve) {
  SceneObject* o = world->CreateObject("Tutorial");
  o->transform()->SetPosition({100, 200, 0});
  SceneObject* hand = world->CreateObject("Hand");
  auto* th = o->AddComponent<TutorialHand>([&](TutorialHand& t) {
    t.handTf = hand->transform();
    t.points = {{-100, 0, 0}, {0, 30, 0}, {100, 0, 0}, {0, -30, 0}};
    t.speed = 60;  // one unit per frame
  });
  Frame();
  // Fatal on failure, since the next lines index into the samples.
  ASSERT_GT(th->lis.size(), 4u);
  // Samples lie 10 units of distance apart, so 25 is 2.5 samples along: halfway between samples 2
  // and 3. A full loop is therefore 10 * n units long.
  EXPECT_EQ(th->GetPoint(25), (th->lis[2] + th->lis[3]) * 0.5f);
  const int n = static_cast<int>(th->lis.size());
  EXPECT_EQ(th->GetPoint(10.0f * n), th->lis[0]);  // loops
  // The hand stands at the point of the distance travelled, in world space.
  Frames(24);
  EXPECT_NEAR(th->dis, 25, 1e-3);
  // The hand is placed before the distance advances, so the 26th frame shows the point for 25.
  // GetPoint answers relative to the tutorial object, hence the added (100, 200, 0).
  Frame();
  EXPECT_LT(
      Vector3::Distance(hand->transform()->position(), th->GetPoint(25) + Vector3(100, 200, 0)),
      1e-3f);
}

}  // namespace
}  // namespace crowdpull::testing
