// Controls driven through the pointer and the keyboard: input fields, sliders, toggles and
// drop-downs.

#include <string>
#include <vector>

#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui_test_support.h"

namespace engine::testing {
namespace {

class ControlsTest : public UiTest {
 protected:
  void Type(std::string_view text) { testing::Type(world, text); }
  void Key(std::string_view key) { PressKey(world, key); }
  InputField* MakeInput(Canvas* canvas) {
    RectTransform* rt = MakeRect("Name", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {300, 60});
    rt->gameObject()->AddComponent<Image>();
    RectTransform* textRt = MakeRect("Text", rt->transform(), {0, 0}, {0, 0}, {0, 0});
    textRt->Stretch();
    auto* label = textRt->gameObject()->AddComponent<Text>([](Text& t) { t.fontSize = 24; });
    RectTransform* phRt = MakeRect("Placeholder", rt->transform(), {0, 0}, {0, 0}, {0, 0});
    phRt->Stretch();
    auto* ph = phRt->gameObject()->AddComponent<Text>();
    ph->SetText("Enter name...");
    return rt->gameObject()->AddComponent<InputField>([&](InputField& f) {
      f.textComponent = label;
      f.placeholder = ph;
    });
  }
};

TEST_F(ControlsTest, InputFieldFocusTypingBackspaceAndSubmit) {
  Canvas* canvas = MakeCanvas();
  InputField* field = MakeInput(canvas);
  std::vector<std::string> changes, submits, ends;
  field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
  field->onSubmit.AddListener([&](const std::string& s) { submits.push_back(s); });
  field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
  Frame();
  EXPECT_TRUE(field->placeholder->enabled());

  Type("ignored");  // not focused yet
  EXPECT_EQ(field->text(), "");
  Tap({270, 480});
  EXPECT_TRUE(field->isFocused());
  Type("Ann");
  Type("é");
  EXPECT_EQ(field->text(), "Anné");
  EXPECT_FALSE(field->placeholder->enabled());
  EXPECT_EQ(field->textComponent->text(), "Anné");
  Key("Backspace");  // removes the whole two-byte character
  EXPECT_EQ(field->text(), "Ann");
  Key("Return");
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(submits, (std::vector<std::string>{"Ann"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"Ann"}));
  EXPECT_EQ(changes, (std::vector<std::string>{"Ann", "Anné", "Ann"}));
  Type("x");  // no longer focused
  EXPECT_EQ(field->text(), "Ann");
}

TEST_F(ControlsTest, InputFieldLimitContentAndLosingFocus) {
  Canvas* canvas = MakeCanvas();
  InputField* field = MakeInput(canvas);
  field->characterLimit = 4;
  field->contentType = InputField::ContentType::IntegerNumber;
  std::vector<std::string> ends;
  field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
  Tap({270, 480});
  Type("-12a345");
  EXPECT_EQ(field->text(), "-123");
  Tap({20, 20});  // elsewhere: editing ends without a submit
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"-123"}));

  // Escape restores the text it had when focused.
  Tap({270, 480});
  Key("Backspace");
  EXPECT_EQ(field->text(), "-12");
  Key("Escape");
  EXPECT_EQ(field->text(), "-123");
  EXPECT_FALSE(field->isFocused());
}

// The platform opens a phone's keyboard from this request: it must follow the field's focus
// frame by frame, and say before a release whether that release will focus the field.
TEST_F(ControlsTest, InputFieldAsksForTextEntryWhileFocused) {
  Canvas* canvas = MakeCanvas();
  InputField* field = MakeInput(canvas);
  field->SetText("Pia");
  const TextInputRequest& request = world.input().textInput();
  Frame();
  EXPECT_EQ(request, TextInputRequest{});

  PointerDown({270, 480});
  EXPECT_EQ(request, (TextInputRequest{false, true, "Pia"}));
  PointerMove({20, 20});  // slid off: the release would click nothing
  EXPECT_EQ(request, TextInputRequest{});
  PointerMove({270, 480});
  EXPECT_TRUE(request.onRelease);
  PointerUp({270, 480});
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(request, (TextInputRequest{true, false, "Pia"}));
  Type("n");
  EXPECT_EQ(request, (TextInputRequest{true, false, "Pian"}));
  Frame();  // restated every frame while focused
  EXPECT_TRUE(request.wanted);

  Tap({20, 20});  // elsewhere: editing ends
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(request, TextInputRequest{});

  Tap({270, 480});
  EXPECT_TRUE(request.wanted);
  field->gameObject()->world().Destroy(field->gameObject());
  Frame();
  Frame();
  EXPECT_EQ(request, TextInputRequest{});
}

// A phone's keyboard reports an edit as deletions ('\b') and insertions in one piece of text; the
// order counts, and a deletion makes room under the limit.
TEST_F(ControlsTest, InputFieldTakesDeletionsInTypedText) {
  Canvas* canvas = MakeCanvas();
  InputField* field = MakeInput(canvas);
  field->characterLimit = 3;
  std::vector<std::string> submits;
  field->onSubmit.AddListener([&](const std::string& s) { submits.push_back(s); });
  Tap({270, 480});
  const struct {
    const char* typed;
    const char* want;
  } cases[] = {
      {"Ann", "Ann"},   {"\b\bé", "Aé"},  // a correction: two deleted, one inserted
      {"xy\b", "Aé"},                     // y did not fit, so the deletion takes x
      {"xz\bo", "Aéo"},                   // z did not fit; the deletion makes room for o
      {"\b\b\b\b", ""},                   // more deletions than characters
      {"\bK", "K"},
  };
  for (const auto& c : cases) {
    Type(c.typed);
    EXPECT_EQ(field->text(), c.want) << "after typing " << ::testing::PrintToString(c.typed);
  }
  // The browser queues Return going down and up within one frame.
  world.input().QueueKey("Return", KeyAction::Down);
  world.input().QueueKey("Return", KeyAction::Up);
  Frame();
  EXPECT_EQ(submits, (std::vector<std::string>{"K"}));
  EXPECT_FALSE(field->isFocused());
}

TEST_F(ControlsTest, InputFieldDrawsABlinkingCaretAfterTheText) {
  Canvas* canvas = MakeCanvas();
  InputField* field = MakeInput(canvas);
  field->caretBlinkRate = 1;  // half a second on, half off
  Frame();
  const size_t idle = Draw(*canvas).vertices.size();
  Tap({270, 480});
  Type("W");
  ASSERT_TRUE(field->caretVisible());
  const DrawList2D shown = Draw(*canvas);
  ASSERT_EQ(shown.vertices.size(), idle - 12 * 4 /* placeholder glyphs */ + 4 /* W */ + 4);
  // The caret is the last quad, right of the W glyph.
  const Vector2 caretMin = shown.vertices[shown.vertices.size() - 4].position;
  const Vector2 glyphMax = shown.vertices[shown.vertices.size() - 6].position;
  EXPECT_GE(caretMin.x, glyphMax.x - 1);
  for (int i = 0; i < 35; ++i) Frame();  // ~0.6 s later: in the off half
  EXPECT_FALSE(field->caretVisible());
}

TEST_F(ControlsTest, SliderFollowsPressAndDrag) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = MakeRect("Volume", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {400, 40});
  RectTransform* area = MakeRect("Fill Area", rt->transform(), {0, 0}, {0, 0}, {0, 0});
  area->Stretch();
  RectTransform* fill = MakeRect("Fill", area->transform(), {0, 0}, {0, 0}, {0, 0});
  fill->Stretch();
  fill->gameObject()->AddComponent<Image>();
  rt->gameObject()->AddComponent<Image>();
  auto* slider = rt->gameObject()->AddComponent<Slider>([&](Slider& s) {
    s.fillRect = fill;
    s.minValue = 0;
    s.maxValue = 10;
  });
  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  // The bar spans x 70..470 at y 480.
  PointerDown({170, 480});
  EXPECT_FLOAT_EQ(slider->value(), 2.5f);
  PointerMove({370, 480});
  EXPECT_FLOAT_EQ(slider->value(), 7.5f);
  PointerMove({900, 700});  // dragging on past the end clamps
  EXPECT_FLOAT_EQ(slider->value(), 10);
  PointerUp({900, 700});
  EXPECT_EQ(values, (std::vector<float>{2.5f, 7.5f, 10}));
  EXPECT_EQ(fill->anchorMax().x, 1);

  slider->wholeNumbers = true;
  PointerDown({200, 480});  // 3.25 rounds to 3
  PointerUp({200, 480});
  EXPECT_FLOAT_EQ(slider->value(), 3);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.3f);
  UISystem::UpdateLayouts(world);
  EXPECT_NEAR(fill->GetWorldCorners()[2].x, 70 + 400 * 0.3f, 1e-3);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsMark) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = MakeRect("Vibration", canvas->transform(), {0, 0}, {50, 50}, {40, 40});
  rt->gameObject()->AddComponent<Image>();
  RectTransform* mark = MakeRect("Checkmark", rt->transform(), {0.5f, 0.5f}, {0, 0}, {30, 30});
  auto* markImage = mark->gameObject()->AddComponent<Image>();
  auto* toggle = rt->gameObject()->AddComponent<Toggle>([&](Toggle& t) { t.graphic = markImage; });
  std::vector<bool> heard;
  toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  Frame();
  EXPECT_TRUE(toggle->isOn());
  Tap({50, 50});
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(markImage->enabled());
  Tap({50, 50});
  EXPECT_TRUE(markImage->enabled());
  toggle->SetIsOnWithoutNotify(false);
  toggle->SetIsOn(false);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(ControlsTest, DropdownOpensAListAndPicksAnOption) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = MakeRect("Skin", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {200, 40});
  rt->gameObject()->AddComponent<Image>();
  RectTransform* captionRt = MakeRect("Label", rt->transform(), {0, 0}, {0, 0}, {0, 0});
  captionRt->Stretch();
  auto* caption = captionRt->gameObject()->AddComponent<Text>();
  auto* dropdown =
      rt->gameObject()->AddComponent<Dropdown>([&](Dropdown& d) { d.captionText = caption; });
  dropdown->AddOptions({"Red", "Green", "Blue"});
  std::vector<int> heard;
  dropdown->onValueChanged.AddListener([&](int v) { heard.push_back(v); });
  Frame();
  EXPECT_EQ(caption->text(), "Red");

  Tap({270, 480});  // the dropdown spans y 460..500; the list opens below, 40 per row
  ASSERT_TRUE(dropdown->isExpanded());
  Tap({270, 460 - 40 * 2 - 20});  // third row
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(caption->text(), "Blue");
  EXPECT_EQ(heard, (std::vector<int>{2}));

  Tap({270, 480});
  ASSERT_TRUE(dropdown->isExpanded());
  Tap({20, 900});  // outside the list: closes without a change
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  dropdown->SetValue(9);
  EXPECT_EQ(dropdown->value(), 2);
}

TEST_F(ControlsTest, ButtonTintFollowsPressAndDisabledState) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = MakeRect("Ok", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {100, 100});
  auto* image = rt->gameObject()->AddComponent<Image>();
  auto* toggle = rt->gameObject()->AddComponent<Toggle>();
  toggle->colors.fadeDuration = 0;
  PointerDown({270, 480});
  Frame();
  EXPECT_EQ(image->tintColor, toggle->colors.pressedColor);
  PointerUp({270, 480});
  toggle->interactable = false;
  Frame();
  EXPECT_EQ(image->tintColor, toggle->colors.disabledColor);
}

}  // namespace
}  // namespace engine::testing
