// ui_panel: a settings-style panel built from canvas controls (title, labels, buttons, a
// slider, an input field, a toggle, a drop-down) with an immediate-mode GUI label on top. It
// plays a short scripted session — focus the name field and type, drag the slider, flip the
// toggle — and saves the last frame as a PNG.
//
//   ui_panel [--screenshot FILE] [--frames N] [--window]
//
// Without --window it renders offscreen (no display needed).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

using namespace engine;

namespace {

// Both anchors sit on one point, so the size delta is the rectangle's full size and the position
// is its offset from that point of the parent. Callers that want a child to fill its parent pass
// zeros here and call Stretch() on the result.
RectTransform* Rect_(World& w, std::string_view name, Transform* parent, Vector2 anchor,
                     Vector2 pos, Vector2 size) {
  SceneObject* o = w.CreateObject(name, parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->SetAnchors(anchor, anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

// The text goes on a child stretched over the parent, so the parent's rectangle alone decides
// where it lies. It is no raycast target, so a press on a caption falls through to the control
// behind it.
Text* Label(World& w, Transform* parent, std::string_view text, int size, TextAnchor align,
            Color color = Color(0.15f, 0.15f, 0.2f)) {
  SceneObject* o = w.CreateObject("Text", parent);
  o->AddComponent<RectTransform>()->Stretch();
  // The set-up lambda borrows the parameters by reference, so it relies on AddComponent running it
  // before returning. The same holds for the other set-up lambdas here that capture locals.
  return o->AddComponent<Text>([&](Text& t) {
    t.SetText(text);
    t.fontSize = size;
    t.alignment = align;
    t.color = color;
    t.raycastTarget = false;
  });
}

// The position counts from the parent's centre, unlike the panel's rows, which hang from its top
// edge. The Image gives the button a surface to press, since its label lets presses through.
Button* MakeButton(World& w, Transform* parent, std::string_view text, Vector2 pos, Color color) {
  RectTransform* rt = Rect_(w, text, parent, {0.5f, 0.5f}, pos, {190, 64});
  rt->gameObject()->AddComponent<Image>([&](Image& i) { i.color = color; });
  rt->gameObject()->AddComponent<Shadow>([](Shadow& s) { s.effectDistance = {3, -3}; });
  Label(w, rt->transform(), text, 28, TextAnchor::MiddleCenter, Color::white());
  return rt->gameObject()->AddComponent<Button>();
}

// Handles shared by the scene, the status line and the final report. The pointers are borrowed
// from the world's objects and are null until Build has run, so Build comes before the first
// Refresh or frame.
struct Demo {
  InputField* name = nullptr;
  Slider* volume = nullptr;
  Toggle* vibration = nullptr;
  Text* status = nullptr;
  int plays = 0;
};

// Draws the volume once more through the immediate-mode GUI, reading the slider afresh on each
// call. It uses `demo` without a null check, so the pointer has to be set before a frame runs.
class GuiOverlay : public Behaviour {
 public:
  Demo* demo = nullptr;
  void OnGUI() override {
    GUIStyle style;
    style.fontSize = 20;
    style.normal.textColor = Color::white();
    style.alignment = TextAnchor::UpperRight;
    const std::string text = "OnGUI: volume " + std::to_string(int(demo->volume->value()));
    const Vector2 size = style.CalcSize(GUIContent(text));
    GUI::color() = Color(1, 1, 0.6f, 1);
    // The measured width places the right edge 12 short of 540: a text 200 wide starts at 328 and
    // ends at 528. The 540 is written out, so it has to follow the canvas's reference width.
    GUI::Label(Rect(540 - size.x - 12, 12, size.x, size.y), text, style);
    // The tint is shared GUI state, so it goes back to white to keep it off whatever is drawn
    // next.
    GUI::color() = Color::white();
  }
};

// Builds the camera, the canvas and its panel, then fills `demo` with the controls the session
// reads. Button listeners and the overlay keep a reference to `demo`, so it must stay in place as
// long as frames run.
void Build(World& world, Demo& demo) {
  SceneObject* camObject = world.CreateObject("Main Camera");
  camObject->SetTag("MainCamera");
  camObject->AddComponent<Camera>([](Camera& c) {
    c.clearFlags = CameraClearFlags::SolidColor;
    c.backgroundColor = Color(0.18f, 0.22f, 0.32f, 1);
  });

  SceneObject* root = world.CreateObject("Canvas");
  root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>([](CanvasScaler& s) {
    s.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // The pointer positions in main are worked out for this size, so changing it moves the
    // controls away from the scripted presses.
    s.referenceResolution = {540, 960};
    s.matchWidthOrHeight = 1;
  });
  Transform* canvas = root->transform();

  // The centre lands at (270, 460) and the top edge at 460 + 350 = 810. Rows anchored to the top
  // count down from there: the name field at -155 has its centre at y 655, where the script
  // presses.
  RectTransform* panel = Rect_(world, "Panel", canvas, {0.5f, 0.5f}, {0, -20}, {460, 700});
  panel->gameObject()->AddComponent<Image>([](Image& i) { i.color = Color(0.95f, 0.95f, 0.97f); });
  panel->gameObject()->AddComponent<Outline>([](Outline& o) {
    o.effectColor = Color(0, 0, 0, 0.35f), o.effectDistance = {2, 2};
  });
  Transform* p = panel->transform();

  Label(world, Rect_(world, "Title", p, {0.5f, 1}, {0, -50}, {420, 60})->transform(),
        "<b>Settings</b>", 40, TextAnchor::MiddleCenter);

  // Player name.
  Label(world, Rect_(world, "Name Caption", p, {0.5f, 1}, {0, -110}, {400, 30})->transform(),
        "Player name", 22, TextAnchor::LowerLeft);
  RectTransform* field = Rect_(world, "PlayerName", p, {0.5f, 1}, {0, -155}, {400, 54});
  field->gameObject()->AddComponent<Image>([](Image& i) { i.color = Color::white(); });
  field->gameObject()->AddComponent<Outline>([](Outline& o) {
    o.effectColor = Color(0.5f, 0.5f, 0.6f, 1), o.effectDistance = {1, 1};
  });
  RectTransform* textArea = Rect_(world, "Text Area", field->transform(), {0, 0}, {0, 0}, {0, 0});
  textArea->Stretch();
  // The insets leave 376 by 42 of the 400 by 54 field, so typed text and placeholder keep clear of
  // the outline.
  textArea->SetOffsetMin({12, 6});
  textArea->SetOffsetMax({-12, -6});
  Text* fieldText = Label(world, textArea->transform(), "", 26, TextAnchor::MiddleLeft);
  Text* placeholder = Label(world, textArea->transform(), "Enter a name...", 26,
                            TextAnchor::MiddleLeft, Color(0.6f, 0.6f, 0.65f));
  demo.name = field->gameObject()->AddComponent<InputField>([&](InputField& f) {
    f.textComponent = fieldText;
    f.placeholder = placeholder;
    f.characterLimit = 16;
    f.caretWidth = 2;
    f.caretBlinkRate = 0;  // steady caret, so the screenshot shows it
  });

  // Volume slider.
  Label(world, Rect_(world, "Volume Caption", p, {0.5f, 1}, {0, -215}, {400, 30})->transform(),
        "Volume", 22, TextAnchor::LowerLeft);
  RectTransform* slider = Rect_(world, "Slider", p, {0.5f, 1}, {0, -255}, {400, 24});
  slider->gameObject()->AddComponent<Image>([](Image& i) { i.color = Color(0.8f, 0.8f, 0.85f); });
  RectTransform* fillArea = Rect_(world, "Fill Area", slider->transform(), {0, 0}, {0, 0}, {0, 0});
  fillArea->Stretch();
  RectTransform* fill = Rect_(world, "Fill", fillArea->transform(), {0, 0}, {0, 0}, {0, 0});
  fill->Stretch();
  fill->gameObject()->AddComponent<Image>([](Image& i) { i.color = Color(0.2f, 0.55f, 0.95f); });
  RectTransform* handleArea =
      Rect_(world, "Handle Area", slider->transform(), {0, 0}, {0, 0}, {0, 0});
  handleArea->Stretch();
  // At 40 high on a 24 high track, the handle stands out by 8 above and below.
  RectTransform* handle =
      Rect_(world, "Handle", handleArea->transform(), {0, 0.5f}, {0, 0}, {30, 40});
  handle->gameObject()->AddComponent<Image>([](Image& i) { i.color = Color(0.1f, 0.3f, 0.7f); });
  demo.volume = slider->gameObject()->AddComponent<Slider>([&](Slider& s) {
    s.fillRect = fill;
    s.handleRect = handle;
    s.maxValue = 100;
    s.wholeNumbers = true;
    // Set after the maximum and the whole-number rule, so that 30 is taken on the scale up to 100,
    // and without notifying listeners of a change nobody made.
    s.SetValueWithoutNotify(30);
  });

  // Vibration toggle.
  RectTransform* toggle = Rect_(world, "Toggle", p, {0.5f, 1}, {-180, -320}, {40, 40});
  toggle->gameObject()->AddComponent<Image>([](Image& i) { i.color = Color(0.8f, 0.8f, 0.85f); });
  RectTransform* check =
      Rect_(world, "Checkmark", toggle->transform(), {0.5f, 0.5f}, {0, 0}, {26, 26});
  auto* checkImage = check->gameObject()->AddComponent<Image>(
      [](Image& i) { i.color = Color(0.15f, 0.65f, 0.3f); });
  demo.vibration =
      toggle->gameObject()->AddComponent<Toggle>([&](Toggle& t) { t.graphic = checkImage; });
  Label(world, Rect_(world, "Toggle Caption", p, {0.5f, 1}, {30, -320}, {340, 40})->transform(),
        "Vibration", 24, TextAnchor::MiddleLeft);

  // Skin drop-down.
  RectTransform* dd = Rect_(world, "Dropdown", p, {0.5f, 1}, {0, -385}, {400, 50});
  dd->gameObject()->AddComponent<Image>([](Image& i) { i.color = Color::white(); });
  dd->gameObject()->AddComponent<Outline>([](Outline& o) {
    o.effectColor = Color(0.5f, 0.5f, 0.6f, 1), o.effectDistance = {1, 1};
  });
  RectTransform* cap = Rect_(world, "Label", dd->transform(), {0, 0}, {0, 0}, {0, 0});
  cap->Stretch();
  cap->SetOffsetMin({12, 0});
  Text* caption = Label(world, cap->transform(), "", 24, TextAnchor::MiddleLeft);
  auto* dropdown =
      dd->gameObject()->AddComponent<Dropdown>([&](Dropdown& d) { d.captionText = caption; });
  dropdown->AddOptions({"Skin: Classic", "Skin: Neon", "Skin: Forest"});
  // The options go in first, as this index picks from them: counting from 0, 1 is "Skin: Neon".
  dropdown->SetValueWithoutNotify(1);

  // A filled progress bar and a status line.
  RectTransform* bar = Rect_(world, "Level Bar", p, {0.5f, 1}, {0, -450}, {400, 20});
  bar->gameObject()->AddComponent<Image>([](Image& i) { i.color = Color(0.85f, 0.85f, 0.88f); });
  RectTransform* barFill = Rect_(world, "Progress", bar->transform(), {0, 0}, {0, 0}, {0, 0});
  barFill->Stretch();
  auto* progress = barFill->gameObject()->AddComponent<Image>([](Image& i) {
    i.color = Color(1, 0.6f, 0.1f);
    i.type = Image::Type::Filled;
    i.fillMethod = Image::FillMethod::Horizontal;
  });
  // A fixed sample value, tied to no control: 0.65 fills 260 of the bar's 400 units.
  progress->SetFillAmount(0.65f);

  demo.status =
      Label(world, Rect_(world, "Status", p, {0.5f, 1}, {0, -500}, {400, 40})->transform(), "", 22,
            TextAnchor::MiddleCenter, Color(0.3f, 0.3f, 0.35f));

  // From the panel's centre this puts the middle at (165, 190), so the button covers y 158 to 222.
  // The scripted press at y 220 is only 2 inside the upper edge; moving the button down even
  // slightly would miss it.
  Button* play = MakeButton(world, p, "Play", {-105, -270}, Color(0.2f, 0.65f, 0.35f));
  Button* quit = MakeButton(world, p, "Reset", {105, -270}, Color(0.85f, 0.3f, 0.3f));
  play->onClick.AddListener([&demo] { ++demo.plays; });
  // Only the volume goes back to 0; the name, the play count and the other controls keep their
  // values.
  quit->onClick.AddListener([&demo] { demo.volume->SetValue(0); });

  world.CreateObject("GUI")->AddComponent<GuiOverlay>([&](GuiOverlay& g) { g.demo = &demo; });
}

// Rebuilds the whole status line from the controls. It runs ahead of the frame's step, so a change
// made by input in one frame is shown in the next.
void Refresh(Demo& demo) {
  demo.status->SetText("name: " + demo.name->text() +
                       "   volume: " + std::to_string(int(demo.volume->value())) +
                       "   plays: " + std::to_string(demo.plays));
}

}  // namespace

int main(int argc, char** argv) {
  std::string screenshot = "ui_panel.png";
  int frames = 90;
  bool windowed = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--screenshot" && i + 1 < argc) {
      screenshot = argv[++i];
    } else if (arg == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      const long n = std::strtol(argv[++i], &end, 10);
      // Text left after the digits, as in "12x", is refused through *end. An empty argument reads
      // as 0 and an overflowing one as the largest long, so both fail the range test, and the
      // result fits an int.
      if (!end || *end || n < 1 || n > 1000000) {
        std::fprintf(stderr, "ui_panel: --frames needs a whole number from 1 to 1000000\n");
        return 2;
      }
      frames = int(n);
    } else if (arg == "--window") {
      windowed = true;
    } else {
      std::fprintf(stderr, "usage: ui_panel [--screenshot FILE] [--frames N] [--window]\n");
      return 2;
    }
  }

  WindowOptions options;
  options.title = "ui_panel";
  options.offscreen = !windowed;
  std::string error;
  auto window = Window::Create(options, &error);
  if (!window) {
    std::fprintf(stderr, "ui_panel: no window: %s\n", error.c_str());
    return 1;
  }
  World world;
  InstallStandardSystems(world);
  if (!window->Attach(world)) {
    std::fprintf(stderr, "ui_panel: the renderer could not start\n");
    return 1;
  }
  Demo demo;
  Build(world, demo);

  // The scripted session, in panel coordinates of a 540 × 960 screen.
  auto& in = world.input();
  // Offscreen the loop ends after `frames` rounds; in a window it goes on until RunFrame returns
  // false. The script is keyed to frame numbers, so a count below 42 cuts its end off.
  for (int frame = 0; frame < frames || windowed; ++frame) {
    switch (frame) {
      case 5:
        in.QueuePointer(PointerAction::Down, 270, 655);
        break;  // the name field
      case 6:
        in.QueuePointer(PointerAction::Up, 270, 655);
        break;
      // The text is queued after the press and release on the field, which has to hold the focus
      // to receive it.
      case 8:
        in.QueueText("Ann");
        break;
      // The track runs from x 70 to 470, so the pointer goes from 20 over 45 to 75 percent of it:
      // (370 - 70) / 400 = 0.75, a volume of 75.
      case 20:
        in.QueuePointer(PointerAction::Down, 150, 555);
        break;  // the slider
      case 22:
        in.QueuePointer(PointerAction::Move, 250, 555);
        break;
      case 24:
        in.QueuePointer(PointerAction::Move, 370, 556);
        break;
      case 26:
        in.QueuePointer(PointerAction::Up, 370, 556);
        break;
      case 30:
        in.QueuePointer(PointerAction::Down, 165, 220);
        break;  // Play
      case 31:
        in.QueuePointer(PointerAction::Up, 165, 220);
        break;
      case 40:
        in.QueuePointer(PointerAction::Down, 270, 655);
        break;  // back into the field
      case 41:
        in.QueuePointer(PointerAction::Up, 270, 655);
        break;
      default:
        break;
    }
    Refresh(demo);
    if (windowed) {
      if (!window->RunFrame()) break;
      continue;
    }
    window->PollEvents();
    world.Step(1.0f / 60.0f);
    // Taken after the last step and before the swap, since the back buffer's content can't be
    // relied on once buffers are swapped.
    if (frame + 1 == frames && !window->SaveScreenshotPng(screenshot)) return 1;
    window->SwapBuffers();
  }
  std::printf("name=%s volume=%d vibration=%d plays=%d screenshot=%s\n", demo.name->text().c_str(),
              int(demo.volume->value()), demo.vibration->isOn() ? 1 : 0, demo.plays,
              screenshot.c_str());
  // The window is kept past the end of main while `world` is a local that goes at the return, so
  // the two are parted while both still exist.
  window->Detach();
  // Left open for the process's end: closing it unloads the GL driver, whose leftovers the
  // leak checker of sanitizer builds would report.
  static Window* const kept = window.release();
  (void)kept;
  return 0;
}
