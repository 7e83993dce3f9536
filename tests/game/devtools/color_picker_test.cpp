// The colour picker: colour to hue/saturation/value at Setup, the generated square, the three
// drags and their clamping, presses outside, and a picker without its parts.

#include <gtest/gtest.h>

#include <cmath>

#include "content/main/settings_panel.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/devtools/color_picker.h"
#include "game/frame/extension_type_cast.h"
#include "tests/game/devtools/devtools_fixture.h"
#include "tests/support/input_script.h"

namespace crowdpull::testing {
namespace {

using engine::PointerAction;
using engine::testing::Pointer;

void ExpectColor(const engine::Color& c, const engine::Color& expected) {
  EXPECT_NEAR(c.r, expected.r, 1e-5f);
  EXPECT_NEAR(c.g, expected.g, 1e-5f);
  EXPECT_NEAR(c.b, expected.b, 1e-5f);
  EXPECT_NEAR(c.a, expected.a, 1e-5f);
}

// The scene's picker with its lower-left corner at (100, 100), 300 × 200: the square is
// 162 × 162 at (100, 138), the hue bar 30 × 162 at (274, 138), the alpha bar 204 × 26 at
// (100, 100).
class ColorPickerTest : public DevtoolsTest {
 protected:
  void SetUp() override {
    DevtoolsTest::SetUp();
    root = content::BuildColorPicker(canvas->transform(), {0, 0}, {100, 100}, {300, 200});
    picker = root->GetComponent<ColorPicker>();
    Frame();
  }
  void Drag(engine::Vector2 from, engine::Vector2 to) {
    Pointer(*world, PointerAction::Down, from);
    Pointer(*world, PointerAction::Move, to);
    Pointer(*world, PointerAction::Up, to);
  }
  engine::Color Swatch() const {
    return root->transform()
        ->Find("Result/Result")
        ->gameObject()
        ->GetComponent<engine::Image>()
        ->color;
  }

  engine::SceneObject* root = nullptr;
  ColorPicker* picker = nullptr;
};

TEST_F(ColorPickerTest, SetupReadsHueSaturationValueAndShowsTheColour) {
  ExpectColor(picker->color, {1, 0, 0, 1});  // set up with red at creation
  const engine::Color yellowStop{1, 0.92156863f, 0.015686275f, 1};
  struct Case {
    engine::Color input;
    float hue, saturation, value;
    engine::Color color, pureHue;
  } cases[] = {
      {{1, 0, 0, 1}, 0, 1, 1, {1, 0, 0, 1}, {1, 0, 0, 1}},
      {{0.5f, 0.5f, 0.5f, 1}, 0, 0, 0.5f, {0.5f, 0.5f, 0.5f, 1}, {1, 0, 0, 1}},
      // Pure yellow sits on the bar's yellow stop, which is not pure yellow.
      {{1, 1, 0, 1}, 1, 1, 1, yellowStop, yellowStop},
      {{0, 0, 1, 0.25f}, 4, 1, 1, {0, 0, 1, 0.25f}, {0, 0, 1, 1}},
  };
  auto* square =
      root->transform()->Find("SaturationValue")->gameObject()->GetComponent<engine::Image>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hue);
    picker->Setup(c.input);
    EXPECT_NEAR(picker->hue(), c.hue, 1e-5f);
    EXPECT_NEAR(picker->saturation(), c.saturation, 1e-5f);
    EXPECT_NEAR(picker->value(), c.value, 1e-5f);
    ExpectColor(picker->color, c.color);
    ExpectColor(Swatch(), c.color);
    // The square's corners: black, black (bottom), white, the pure hue (top).
    const auto& tex = square->sprite->texture;
    ExpectColor(tex->GetPixel(0, 0), {0, 0, 0, 1});
    ExpectColor(tex->GetPixel(1, 0), {0, 0, 0, 1});
    ExpectColor(tex->GetPixel(0, 1), {1, 1, 1, 1});
    EXPECT_NEAR(tex->GetPixel(1, 1).g, c.pureHue.g, 1.0f / 255);
    EXPECT_EQ(picker->update, ColorPicker::Step::Idle);
  }
}

TEST_F(ColorPickerTest, HueDraggedToEitherEndOfTheBarGivesRed) {
  picker->Setup({0, 1, 0, 1});   // green: hue 2
  Drag({289, 200}, {289, 900});  // far above the bar: clamped to its top
  EXPECT_NEAR(picker->hue(), 6, 1e-4f);
  ExpectColor(picker->color, {1, 0, 0, 1});
  EXPECT_EQ(picker->update, ColorPicker::Step::Idle);
  const auto* knob = root->transform()->Find("Hue/Knob");
  EXPECT_NEAR(knob->localPosition().y, 162, 1e-3f);

  picker->Setup({0, 1, 0, 1});
  Drag({289, 200}, {289, 0});
  EXPECT_NEAR(picker->hue(), 0, 1e-4f);
  ExpectColor(picker->color, {1, 0, 0, 1});
  EXPECT_NEAR(knob->localPosition().y, 0, 1e-3f);
}

TEST_F(ColorPickerTest, SquareDragSetsSaturationAndValue) {
  picker->Setup({1, 0, 0, 1});
  Drag({150, 250}, {100 + 81, 138 + 40.5f});  // half saturation, a quarter value
  EXPECT_NEAR(picker->saturation(), 0.5f, 1e-4f);
  EXPECT_NEAR(picker->value(), 0.25f, 1e-4f);
  // black·(1−s)(1−v) + black·s(1−v) + white·(1−s)v + red·s·v
  ExpectColor(picker->color, {0.25f, 0.125f, 0.125f, 1});
}

TEST_F(ColorPickerTest, AlphaDraggedToTheLeftKeepsTheColour) {
  picker->Setup({0.2f, 0.4f, 0.8f, 1});
  const engine::Color before = picker->color;
  Drag({200, 113}, {-50, 113});
  EXPECT_NEAR(picker->alpha(), 0, 1e-5f);
  EXPECT_FALSE(std::signbit(picker->color.a)) << "the bar's left end is 0, not -0";
  EXPECT_EQ(ExtensionTypeCast::Str(picker->color), "RGBA(0.200, 0.400, 0.800, 0.000)");
  ExpectColor(picker->color, {before.r, before.g, before.b, 0});
  ExpectColor(Swatch(), picker->color);
}

// A tap picks the value under it and leaves the picker idle, whether it lasts one frame or two
// (a tap within one frame once left the picker dragging until the next release).
TEST_F(ColorPickerTest, ATapOfOneFrameOrTwoPicksAndEnds) {
  for (engine::testing::PressSpan span : engine::testing::kPressSpans) {
    SCOPED_TRACE(engine::testing::Describe(span));
    picker->Setup({0, 1, 0, 1});
    engine::testing::Press(*world, {289, 138 + 81}, {289, 138 + 81}, span);  // half the bar
    EXPECT_NEAR(picker->hue(), 3, 1e-3f);
    EXPECT_EQ(picker->update, ColorPicker::Step::Idle);
    engine::testing::Press(*world, {100 + 51, 113}, {100 + 51, 113}, span);  // a quarter alpha
    EXPECT_NEAR(picker->alpha(), 0.25f, 1e-3f);
    EXPECT_EQ(picker->update, ColorPicker::Step::Idle);
    Pointer(*world, PointerAction::Move, {289, 300});  // moving unpressed changes nothing
    EXPECT_NEAR(picker->hue(), 3, 1e-3f);
  }
}

TEST_F(ColorPickerTest, PressOutsideTheWidgetsStaysIdle) {
  picker->Setup({0.2f, 0.4f, 0.8f, 1});
  const engine::Color before = picker->color;
  // Beside the picker, and on the swatch, which is no widget to drag.
  for (engine::Vector2 p : {engine::Vector2(50, 50), engine::Vector2(360, 200)}) {
    Pointer(*world, PointerAction::Down, p);
    EXPECT_EQ(picker->update, ColorPicker::Step::Idle);
    Pointer(*world, PointerAction::Move, {289, 200});
    Pointer(*world, PointerAction::Up, {289, 200});
    ExpectColor(picker->color, before);
  }
}

TEST_F(ColorPickerTest, PickerWithoutItsPartsKeepsTheColourAndSaysWhatIsMissing) {
  engine::SceneObject* bare = Ui("Bare");
  auto* lone = bare->AddComponent<ColorPicker>();
  EXPECT_TRUE(Warned("SaturationValue"));
  lone->Setup({0.1f, 0.2f, 0.3f, 0.4f});
  ExpectColor(lone->color, {0.1f, 0.2f, 0.3f, 0.4f});
  Pointer(*world, PointerAction::Down, {10, 10});
  Pointer(*world, PointerAction::Up, {10, 10});
  EXPECT_EQ(lone->update, ColorPicker::Step::Idle);
}

}  // namespace
}  // namespace crowdpull::testing
