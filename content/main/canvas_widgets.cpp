/*
 * Assembles the canvas's labels, panels and buttons out of engine components. Child creates an
 * object and hands it to Place, which sets its rectangle; the text and button builders start from
 * such a child and add components to it. Caption is the common base of Label, Title and the steady
 * copy in Blinking, while Face is the common base of both Button overloads. Sprites come from the
 * shared canvas art, so the builders differ in size, colour and behaviour rather than in images.
 */
#include "content/main/canvas_widgets.h"

#include <algorithm>

#include "content/main/canvas_art.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/blink_text.h"
#include "game/ui/fullscreen_toggle.h"
#include "game/ui/sound_toggle.h"

namespace crowdpull::content::widgets {

using namespace engine;

// Both anchors fall on one point, so `size` is the full size of the rectangle whatever the parent
// measures. An existing RectTransform is reused, which lets the same object be placed again.
RectTransform* Place(SceneObject* o, Vector2 anchor, Vector2 pivot, Vector2 pos, Vector2 size) {
  auto* rt = o->GetComponent<RectTransform>();
  if (!rt) rt = o->AddComponent<RectTransform>();
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

// With the pivot equal to the anchor, `pos` is the gap between matching points: at anchor {1, 1}
// and pos {-20, -20} the top-right corner sits 20 units in from the parent's top-right corner.
RectTransform* Place(SceneObject* o, Vector2 anchor, Vector2 pos, Vector2 size) {
  return Place(o, anchor, anchor, pos, size);
}

SceneObject* Child(Transform* parent, std::string_view name, Vector2 anchor, Vector2 pos,
                   Vector2 size) {
  SceneObject* o = World::Current().CreateObject(name, parent);
  Place(o, anchor, pos, size);
  return o;
}

SceneObject* Fill(Transform* parent, std::string_view name) {
  SceneObject* o = World::Current().CreateObject(name, parent);
  o->AddComponent<RectTransform>()->Stretch();
  return o;
}

namespace {

Text* Caption(Transform* parent, std::string_view name, Vector2 anchor, Vector2 pos, Vector2 size,
              int fontSize, std::string_view text, Color color, bool bold) {
  SceneObject* o = Child(parent, name, anchor, pos, size);
  Text* t = o->AddComponent<Text>([&](Text& l) {
    l.fontSize = fontSize;
    l.fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
    l.alignment = TextAnchor::MiddleCenter;
    l.horizontalOverflow = HorizontalWrapMode::Overflow;
    l.color = color;
    // Text lies over button faces, so it must not take the pointer from them.
    l.raycastTarget = false;
    l.SetText(text);
  });
  return t;
}

}  // namespace

Text* Label(Transform* parent, std::string_view name, Vector2 anchor, Vector2 pos, Vector2 size,
            int fontSize, std::string_view text, Color color, bool bold) {
  Text* t = Caption(parent, name, anchor, pos, size, fontSize, text, color, bold);
  t->gameObject()->AddComponent<Shadow>([](Shadow& s) {
    s.effectColor = Color(0, 0, 0, 0.45f);
    s.effectDistance = {2, -2};
  });
  return t;
}

Text* Title(Transform* parent, std::string_view name, Vector2 anchor, Vector2 pos, Vector2 size,
            int fontSize, std::string_view text, Color color) {
  Text* t = Caption(parent, name, anchor, pos, size, fontSize, text, color, true);
  t->gameObject()->AddComponent<Outline>([&](Outline& o) {
    o.effectColor = Color(0.06f, 0.08f, 0.2f, 0.9f);
    // The outline grows with the text but never drops below 2 units: size 30 gets 2, size 80 gets
    // 4.
    o.effectDistance = Vector2(1, -1) * std::max(2.0f, fontSize / 20.0f);
  });
  return t;
}

// The steady copy is a centred child of the same size, so it lies exactly over the label. Text,
// size, style and colour are read once here, so they must be set before the call. A label with
// alpha 1 gets a copy with alpha 0.45.
Text* Blinking(Text* label, float duration) {
  const Vector2 size = label->GetComponent<RectTransform>()->sizeDelta();
  Color steady = label->color;
  steady.a *= kBlinkFloor;
  Caption(label->transform(), "Steady", {0.5f, 0.5f}, {0, 0}, size, label->fontSize, label->text(),
          steady, label->fontStyle == FontStyle::Bold);
  label->gameObject()->AddComponent<BlinkText>([&](BlinkText& b) { b.duration = duration; });
  return label;
}

// The format is copied into the component, so the view passed in need not outlive the call.
FormatTxt* Format(Text* label, std::string_view format) {
  return label->gameObject()->AddComponent<FormatTxt>([&](FormatTxt& f) {
    f.txt = label;
    f.format = std::string(format);
  });
}

Image* Backdrop(SceneObject* o, Color color) {
  return o->AddComponent<Image>([&](Image& i) { i.color = color; });
}

Image* Rounded(SceneObject* o, Color color) {
  return o->AddComponent<Image>([&](Image& i) {
    i.sprite = GetCanvasArt().rounded;
    // Slicing keeps the corners at their own size while the middle stretches, so one sprite serves
    // wide and narrow panels alike.
    i.type = Image::Type::Sliced;
    i.color = color;
  });
}

namespace {

// A rounded, captioned button face; returns its engine button.
engine::Button* Face(Transform* parent, std::string_view name, Vector2 anchor, Vector2 pos,
                     Vector2 size, Color color, std::string_view caption) {
  SceneObject* o = Child(parent, name, anchor, pos, size);
  Image* face = Rounded(o, color);
  auto* button =
      o->AddComponent<engine::Button>([&](engine::Button& b) { b.targetGraphic = face; });
  // The caption is 42% of the button's height, rounded down: a button 90 units tall gets size 37.
  // Stretching its rectangle afterwards makes it follow the face if the button is resized.
  if (!caption.empty()) {
    Text* t = Label(o->transform(), "Text", {0.5f, 0.5f}, {0, 0}, size,
                    static_cast<int>(size.y * 0.42f), caption);
    t->GetComponent<RectTransform>()->Stretch();
  }
  return button;
}

}  // namespace

SceneObject* Button(Transform* parent, std::string_view name, Vector2 anchor, Vector2 pos,
                    Vector2 size, Color color, std::string_view caption, UIButtonType type) {
  SceneObject* o = Face(parent, name, anchor, pos, size, color, caption)->gameObject();
  // The engine button gives the pressed look through its target graphic; this component on the
  // same object carries the action type.
  o->AddComponent<UIButton>([&](UIButton& b) { b.type = type; });
  return o;
}

SceneObject* Button(Transform* parent, std::string_view name, Vector2 anchor, Vector2 pos,
                    Vector2 size, Color color, std::string_view caption,
                    std::function<void()> onClick) {
  engine::Button* button = Face(parent, name, anchor, pos, size, color, caption);
  // The listener goes on the engine button itself, so this overload adds no UIButton.
  button->onClick.AddListener(std::move(onClick));
  return button->gameObject();
}

namespace {

// A rounded button face with an icon in its middle; returns the icon.
Image* IconButton(SceneObject* o, Vector2 size, Color color,
                  const std::shared_ptr<engine::Sprite>& sprite) {
  Image* face = Rounded(o, color);
  o->AddComponent<engine::Button>([&](engine::Button& b) { b.targetGraphic = face; });
  // The icon is a square of 60% of the shorter side, so it keeps its shape on an oblong button:
  // 100 × 80 gives 48 × 48.
  const float side = std::min(size.x, size.y) * 0.6f;
  SceneObject* icon = Child(o->transform(), "Icon", {0.5f, 0.5f}, {0, 0}, {side, side});
  return icon->AddComponent<Image>([&](Image& i) {
    i.sprite = sprite;
    i.raycastTarget = false;
  });
}

}  // namespace

SceneObject* FullscreenSwitch(Transform* parent, std::string_view name, Vector2 anchor, Vector2 pos,
                              Vector2 size, Color color) {
  SceneObject* o = Child(parent, name, anchor, pos, size);
  // The image starts with the enter sprite; the toggle then holds that same image along with both
  // sprites, so it can swap them in place.
  Image* image = IconButton(o, size, color, GetCanvasArt().fullscreenEnter);
  o->AddComponent<FullscreenToggle>([&](FullscreenToggle& t) {
    t.icon = image;
    t.enter = GetCanvasArt().fullscreenEnter;
    t.leave = GetCanvasArt().fullscreenLeave;
  });
  return o;
}

SceneObject* SoundSwitch(Transform* parent, std::string_view name, Vector2 anchor, Vector2 pos,
                         Vector2 size, Color color) {
  SceneObject* o = Child(parent, name, anchor, pos, size);
  // Starts on the sound-on sprite, with both sprites and the icon handed to the toggle below.
  Image* image = IconButton(o, size, color, GetCanvasArt().soundOn);
  o->AddComponent<SoundToggle>([&](SoundToggle& t) {
    t.icon = image;
    t.soundOn = GetCanvasArt().soundOn;
    t.soundOff = GetCanvasArt().soundOff;
  });
  return o;
}

}  // namespace crowdpull::content::widgets
