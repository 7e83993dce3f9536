/*
 * Builds the settings screen in code: a card with one row for each saved value, three buttons and,
 * when there is a HUD, a gear that belongs to it. Each SettingsRow's kind picks a control;
 * RowControl returns the object that holds the value, and BuildSettingsPanel pairs it with the
 * row's key and hands the pairs to GameSettings. Layout runs downward from the card's top, with
 * RowHeight feeding both the card's height and the rows' positions. The colour picker is built
 * separately, so it can also be placed under another parent.
 */
#include "content/main/settings_panel.h"

#include <algorithm>
#include <string>

#include "content/main/canvas_art.h"
#include "content/main/canvas_widgets.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "game/devtools/color_picker.h"
#include "game/devtools/editor_only.h"
#include "game/devtools/game_settings.h"
#include "game/devtools/settings_key.h"

namespace crowdpull::content {
namespace {

using namespace engine;
using namespace widgets;

// Anchors are fractions of the parent with y growing upward, so (0.5, 1) is the middle of the top
// edge and offsets down from it are negative.
const Vector2 kTop{0.5f, 1}, kMid{0.5f, 0.5f}, kBottom{0.5f, 0}, kLeft{0, 0.5f};
const Vector2 kLowerLeft{0, 0};
const Color kField{0.05f, 0.07f, 0.14f, 1};
const Color kFieldText{0.95f, 0.96f, 1, 1};

// The card: 500 units wide, rows of 50 at a pitch of 58 under the title, the picker, buttons.
constexpr float kCardWidth = 500, kCardHeight = 900;
// The pitch leaves 58 - 50 = 8 units between rows. Caption and control take 150 + 300 = 450 of the
// 452 units inside the card's padding, so widening either makes them overlap.
constexpr float kRowTop = 104, kRowPitch = 58, kRowHeight = 50;
constexpr float kLabelWidth = 150, kControlWidth = 300, kPadding = 24;
constexpr float kButtonsHeight = 2 * kPadding + 72;  // the buttons' strip under the rows
constexpr int kFontSize = 24;

// One row `top` units under the card's top: its caption on the left and its control's object,
// named after the control kind, on the right.
SceneObject* Row(Transform* card, float top, std::string_view caption, std::string_view control,
                 float height = kRowHeight) {
  const float y = -top;
  SceneObject* row = Child(card, "Row", kTop, {0, y}, {kCardWidth - 2 * kPadding, height});
  // Pinned by its top edge, so `top` means the same for a tall row as for a plain one.
  Place(row, kTop, {0.5f, 1}, {0, y}, {kCardWidth - 2 * kPadding, height});
  Text* label = Label(row->transform(), "Label", {0, 1}, {0, 0}, {kLabelWidth, kRowHeight},
                      kFontSize, caption, Color(1, 1, 1, 0.85f), false);
  // The caption keeps the plain row height even in a taller row, so it stays beside the top of the
  // colour picker and not its middle.
  Place(label->gameObject(), {0, 1}, {0, 1}, {0, 0}, {kLabelWidth, kRowHeight});
  label->alignment = TextAnchor::MiddleLeft;
  SceneObject* c = Child(row->transform(), control, {1, 1}, {0, 0}, {kControlWidth, height});
  Place(c, {1, 1}, {1, 1}, {0, 0}, {kControlWidth, height});
  return c;
}

// Turns an object into a text field. The object must already have its size, because the text's box
// is worked out from it: a 300-unit control gets 280 units of text, 10 free on each side.
InputField* TextInput(SceneObject* o, InputField::ContentType type, int limit) {
  Image* back = Rounded(o, kField);
  const Vector2 size = o->GetComponent<RectTransform>()->sizeDelta();
  Text* text = Label(o->transform(), "Text", kMid, {0, 0}, {size.x - 20, size.y}, kFontSize, {},
                     kFieldText, false);
  text->alignment = TextAnchor::MiddleLeft;
  text->horizontalOverflow = HorizontalWrapMode::Wrap;
  // A long value shrinks from 24 down to 12 to fit the narrow boxes, such as those of a vector.
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 12;
  text->resizeTextMaxSize = kFontSize;
  return o->AddComponent<InputField>([&](InputField& f) {
    f.targetGraphic = back;
    f.textComponent = text;
    f.contentType = type;
    f.characterLimit = limit;
    f.caretColor = kFieldText;
  });
}

void ToggleControl(SceneObject* o) {
  SceneObject* box = Child(o->transform(), "Box", kLeft, {0, 0}, {44, 44});
  Place(box, kLeft, kLeft, {0, 0}, {44, 44});
  Image* back = Rounded(box, kField);
  SceneObject* mark = Child(box->transform(), "Checkmark", kMid, {0, 0}, {26, 26});
  Image* check = Rounded(mark, kGreen);
  check->raycastTarget = false;
  // This clear image covers the whole control and, unlike the check mark, keeps its raycast
  // target, so a click beside the box can land on the toggle too.
  o->AddComponent<Image>([](Image& i) { i.color = Color(0, 0, 0, 0); });
  o->AddComponent<Toggle>([&](Toggle& t) {
    t.targetGraphic = back;
    t.graphic = check;
  });
}

void DropdownControl(SceneObject* o) {
  Image* back = Rounded(o, kField);
  Text* caption = Label(o->transform(), "Label", kMid, {0, 0}, {kControlWidth - 24, kRowHeight},
                        kFontSize, {}, kFieldText, false);
  caption->alignment = TextAnchor::MiddleLeft;
  auto* dropdown = o->AddComponent<Dropdown>([&](Dropdown& d) {
    d.targetGraphic = back;
    d.captionText = caption;
    d.listColor = Color(0.16f, 0.2f, 0.32f, 1);
    d.itemTextColor = kFieldText;
    d.highlightColor = Color(0.25f, 0.4f, 0.75f, 1);
  });
  // The captions count from 0, as the positions in the list do; a new skin belongs at the end, or
  // the numbers and positions part.
  dropdown->AddOptions({"Skin 0", "Skin 1", "Skin 2", "Skin 3"});
}

void VectorControl(SceneObject* o) {
  // Three fields and two gaps fill the control exactly: each is (300 - 20) / 3 = 93.3 wide,
  // starting at 0, 103.3 and 206.7, and the last ends at 300.
  constexpr float kGap = 10, kWidth = (kControlWidth - 2 * kGap) / 3;
  const char* names[] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) {
    SceneObject* c = Child(o->transform(), names[i], kLeft,
                           {static_cast<float>(i) * (kWidth + kGap), 0}, {kWidth, kRowHeight});
    Place(c, kLeft, kLeft, {static_cast<float>(i) * (kWidth + kGap), 0}, {kWidth, kRowHeight});
    TextInput(c, InputField::ContentType::DecimalNumber, 10);
  }
}

// A widget whose pivot is its lower-left corner, as the picker's value mapping expects.
SceneObject* Widget(Transform* parent, std::string_view name, Vector2 pos, Vector2 size) {
  SceneObject* o = World::Current().CreateObject(name, parent);
  Place(o, kLowerLeft, kLowerLeft, pos, size);
  return o;
}

// The knob hangs from the widget's lower-left corner by its own centre, so its position is the
// marked point in the widget's coordinates. It takes no raycasts, which leaves a press on it to
// the widget underneath.
SceneObject* Knob(Transform* widget, Vector2 size, bool ring) {
  SceneObject* k = World::Current().CreateObject("Knob", widget);
  Place(k, kLowerLeft, kMid, {0, 0}, size);
  k->AddComponent<Image>([&](Image& i) {
    i.sprite = ring ? GetCanvasArt().ring : GetCanvasArt().rounded;
    i.type = ring ? Image::Type::Simple : Image::Type::Sliced;
    i.color = Color::white();
    i.raycastTarget = false;
  });
  return k;
}

void Button3(Transform* card, std::string_view name, float x, Color color, std::string_view text,
             UIButtonType type) {
  // At 140 wide and centred 160 apart, the three buttons have 20 units between them.
  Button(card, name, kBottom, {x, kPadding}, {140, 72}, color, text, type);
}

// Both the card's height and the step to the next row use this, so a new tall kind needs its
// height here or it would overlap the row below.
float RowHeight(const SettingsRow& row) { return row.kind == RowKind::Colour ? 200 : kRowHeight; }

// A row's control, made as its kind asks; returns the object the panel reads and writes.
SceneObject* RowControl(Transform* card, float top, const SettingsRow& row) {
  const float height = RowHeight(row);
  using CT = InputField::ContentType;
  // The returned object differs by kind: the field, toggle, dropdown or vector object itself, but
  // for a colour the picker inside the row's holder. Colour leaves the switch by its break and is
  // built below.
  switch (row.kind) {
    case RowKind::Number:
      return TextInput(Row(card, top, row.label, "InputField"), CT::DecimalNumber, 12)
          ->gameObject();
    case RowKind::Integer:
      // Nine characters reach 999999999 at most, which still fits a 32-bit int.
      return TextInput(Row(card, top, row.label, "InputField"), CT::IntegerNumber, 9)->gameObject();
    case RowKind::Text:
      return TextInput(Row(card, top, row.label, "InputField"), CT::Standard, 16)->gameObject();
    case RowKind::Toggle: {
      SceneObject* o = Row(card, top, row.label, "Toggle");
      ToggleControl(o);
      return o;
    }
    case RowKind::Dropdown: {
      SceneObject* o = Row(card, top, row.label, "Dropdown");
      DropdownControl(o);
      return o;
    }
    case RowKind::Vector: {
      SceneObject* o = Row(card, top, row.label, "Vector");
      VectorControl(o);
      return o;
    }
    case RowKind::Colour:
      break;
  }
  // The picker fills its row, which is taller than the others.
  SceneObject* holder = Row(card, top, row.label, "Holder", height);
  // Centred at the holder's full size, 300 by 200, the size the picker's parts are divided from.
  return BuildColorPicker(holder->transform(), {0.5f, 0.5f}, {0, 0}, {kControlWidth, height});
}

}  // namespace

const std::vector<SettingsRow>& GameSettingsRows() {
  // Made on the first call and kept, so the returned reference and spans over it stay valid.
  static const std::vector<SettingsRow> rows = {
      {Data::Score, RowKind::Number, "Score"},
      {Data::Level, RowKind::Integer, "Level"},
      {Data::Diamond, RowKind::Integer, "Diamonds"},
      {Data::Coin, RowKind::Integer, "Coins"},
      {Data::PlayerName, RowKind::Text, "Name"},
      {Data::IsVibration, RowKind::Toggle, "Vibration"},
      {Data::PlayerSkinIdx, RowKind::Dropdown, "Skin"},
      {Data::DevVector, RowKind::Vector, "Vector"},
      {Data::DevColor, RowKind::Colour, "Colour"},
  };
  return rows;
}

SceneObject* BuildColorPicker(Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  SceneObject* root = Child(parent, "ColorPicker", anchor, pos, size);
  Place(root, anchor, anchor, pos, size);
  Transform* r = root->transform();
  constexpr float kAlphaHeight = 26, kGap = 12, kHueWidth = 30;
  // The square takes the height left above the alpha bar. For 300 by 200 it is 200 - 26 - 12 =
  // 162, the hue bar stands at x 174..204, and the result starts at 216 and is 84 wide. The width
  // must exceed the height by more than 16, or nothing is left for the result.
  const float square = size.y - kAlphaHeight - kGap;
  SceneObject* sv = Widget(r, "SaturationValue", {0, kAlphaHeight + kGap}, {square, square});
  sv->AddComponent<Image>();
  Knob(sv->transform(), {22, 22}, true);
  SceneObject* hue = Widget(r, "Hue", {square + kGap, kAlphaHeight + kGap}, {kHueWidth, square});
  hue->AddComponent<Image>();
  // The bar knobs are 10 units longer than their bar is thick and sit on its middle line, so they
  // stick out 5 on each side.
  SceneObject* hueKnob = Knob(hue->transform(), {kHueWidth + 10, 8}, false);
  hueKnob->GetComponent<RectTransform>()->SetAnchoredPosition({kHueWidth / 2, 0});
  SceneObject* alpha = Widget(r, "Alpha", {0, 0}, {square + kGap + kHueWidth, kAlphaHeight});
  alpha->AddComponent<Image>();
  SceneObject* alphaKnob = Knob(alpha->transform(), {8, kAlphaHeight + 10}, false);
  alphaKnob->GetComponent<RectTransform>()->SetAnchoredPosition({0, kAlphaHeight / 2});
  const float swatchX = square + 2 * kGap + kHueWidth;
  SceneObject* frame = Widget(r, "Result", {swatchX, 0}, {size.x - swatchX, size.y});
  Rounded(frame, kField)->raycastTarget = false;
  // Frame and swatch are both named "Result", the swatch being the child. It stretches with the
  // frame less 6 units on each side, which leaves the frame showing as a border.
  SceneObject* swatch = Child(frame->transform(), "Result", kMid, {0, 0}, {0, 0});
  swatch->GetComponent<RectTransform>()->Stretch();
  swatch->GetComponent<RectTransform>()->SetOffsetMin({6, 6});
  swatch->GetComponent<RectTransform>()->SetOffsetMax({-6, -6});
  swatch->AddComponent<Image>([](Image& i) { i.raycastTarget = false; });
  // Added last, when all its widgets and knobs are in place.
  root->AddComponent<ColorPicker>();
  return root;
}

// Builds the whole screen under `canvasRoot` for any list of rows. `hud` may be null, which only
// leaves out the gear.
void BuildSettingsPanel(Transform* canvasRoot, std::span<const SettingsRow> rows,
                        SceneObject* hud) {
  SceneObject* settings = Fill(canvasRoot, "Settings");
  settings->AddComponent<SettingsKey>();
  SceneObject* panel = Fill(settings->transform(), "Panel");
  Backdrop(panel, Color(0, 0, 0, 0.6f));
  // The rows stack under the title; the buttons keep their strip at the bottom.
  float rowsHeight = 0;
  // Each row adds its height and the 8-unit gap. The nine standard rows come to 8 * 58 + 208 =
  // 672, and with 104 above and 120 below make 896, just inside the minimum of 900; one more plain
  // row makes the card grow to 954.
  for (const SettingsRow& row : rows) rowsHeight += RowHeight(row) + kRowPitch - kRowHeight;
  const float cardHeight = std::max(kCardHeight, kRowTop + rowsHeight + kButtonsHeight);
  SceneObject* card = Child(panel->transform(), "Card", kMid, {0, 0}, {kCardWidth, cardHeight});
  Rounded(card, Color(kCard.r, kCard.g, kCard.b, 1));  // opaque: the menu must not show through
  Transform* c = card->transform();
  Title(c, "Title", kTop, {0, -40}, {kCardWidth - 40, 64}, 40, "SETTINGS", Color::white());

  std::vector<SavedValueData> saved;
  float y = kRowTop;
  for (const SettingsRow& row : rows) {
    saved.push_back({row.key, RowControl(c, y, row)});
    // The same step as in the height sum above; if the two differ, the last rows run into the
    // buttons or leave a gap.
    y += RowHeight(row) + kRowPitch - kRowHeight;
  }

  Button3(c, "Save", -160, kGreen, "SAVE", UIButtonType::Save);
  Button3(c, "Clear", 0, kRed, "CLEAR", UIButtonType::Clear);
  Button3(c, "Close", 160, kBlue, "CLOSE", UIButtonType::Done);

  // Comes after the loop, because it copies the finished list of keys and controls.
  settings->AddComponent<GameSettings>([&](GameSettings& gs) { gs.datas = saved; });

  // The way in while developing: a gear under the score on the HUD (hidden in a built game).
  if (hud) {
    // Offsets from the HUD's top-right corner: 16 in from the right and 16 + 76 + 12 = 104 down,
    // which clears a 76-unit item above it with a gap of 12.
    SceneObject* gear = Button(hud->transform(), "SettingsButton", {1, 1}, {-16, -16 - 76 - 12},
                               {76, 76}, kPill, {}, UIButtonType::Settings);
    Place(gear, {1, 1}, {1, 1}, {-16, -16 - 76 - 12}, {76, 76});
    Label(gear->transform(), "Icon", kMid, {0, 0}, {76, 76}, 44, "\xE2\x9A\x99");
    gear->AddComponent<EditorOnly>();
  }
}

}  // namespace crowdpull::content
