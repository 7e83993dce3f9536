// What the UI keeps from frame to frame (canvas list, rects, text layout, skipped raycasts) never
// goes stale: every change that matters shows up in the next frame's layout, drawing and events.

#include <functional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_test_support.h"

namespace engine::testing {
namespace {

// Keeps what the canvases drew in the last frame (the overlay is cleared at the frame's end).
struct DrawProbe : EngineSystem {
  std::vector<Vertex2D> vertices;
  void PostGui(World& w) override {
    // Clearing comes before the overlay check, so a frame without an overlay system reads as
    // nothing drawn instead of repeating the frame before.
    vertices.clear();
    const OverlaySystem* overlay = w.GetSystem<OverlaySystem>();
    if (!overlay) return;
    // Layers at or above the immediate GUI order are skipped, so the vertex counts in the tests
    // come from the lower layers alone.
    for (const auto& [order, list] : overlay->layers())
      if (order < OverlaySystem::kImmediateGuiOrder)
        vertices.insert(vertices.end(), list.vertices.begin(), list.vertices.end());
  }
};

// Wraps loose vertices in a draw list so that Extent can measure them; only the vertices are
// filled in, not the indices.
Rect ExtentOf(const std::vector<Vertex2D>& vertices) {
  DrawList2D list;
  list.vertices = vertices;
  return Extent(list);
}

// Adds a DrawProbe to the UI fixture, so a test can change something, run one frame and look at
// exactly what that frame drew.
class CachingTest : public UiTest {
 protected:
  CachingTest() { world.AddSystem<DrawProbe>(); }
  // Runs a frame and returns what the canvases drew in it.
  const std::vector<Vertex2D>& DrawnFrame() {
    Frame();
    // This refers to the probe's own buffer, which the next frame overwrites. Take a size or an
    // extent from it before running another frame.
    return world.System<DrawProbe>().vertices;
  }
  Text* MakeLabel(Canvas* canvas, std::string_view text) {
    // Anchored and pivoted at the bottom left, the label covers x 100..400 and y 200..400. Tests
    // that narrow or realign it rely on that 300-unit width.
    RectTransform* rt =
        MakeRect("Label", canvas->transform(), {0, 0}, {100, 200}, {300, 200}, {0, 0});
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->fontSize = 20;
    return label;
  }
};

TEST_F(CachingTest, TextDrawsAnewAfterEveryChangeOfWhatItIsLaidOutFrom) {
  Canvas* canvas = MakeCanvas();
  Text* label = MakeLabel(canvas, "Hi");
  // Each glyph is a quad of four vertices, so "Hi" gives 8. The second call draws the same text
  // with nothing changed, which is where a kept layout would be reused.
  ASSERT_EQ(DrawnFrame().size(), 2u * 4u);
  EXPECT_EQ(DrawnFrame().size(), 2u * 4u) << "an unchanged label draws the same";

  label->SetText("Hello");
  EXPECT_EQ(DrawnFrame().size(), 5u * 4u);
  EXPECT_EQ(label->lastLayout().lineCount, 1);

  // The height is stored as a number because the next DrawnFrame replaces the vertices it was
  // measured from. Doubling the font size only has to pass a factor of 1.5, not hit an exact
  // height.
  const float height20 = ExtentOf(DrawnFrame()).height;
  label->fontSize = 40;
  EXPECT_GT(ExtentOf(DrawnFrame()).height, height20 * 1.5f);

  label->color = Color(1, 0, 0, 1);
  for (const Vertex2D& v : DrawnFrame()) EXPECT_EQ(v.color, Color32(255, 0, 0, 255));

  // The text and font size stay the same here, so the left edge can only move because the
  // alignment did. The label has to end up over 50 units further right in its 300-unit rect.
  const float leftAligned = ExtentOf(DrawnFrame()).xMin();
  label->alignment = TextAnchor::UpperRight;
  EXPECT_GT(ExtentOf(DrawnFrame()).xMin(), leftAligned + 50);

  // The rect narrows (through a setter of the label's own RectTransform): the words wrap.
  label->fontSize = 20;
  label->SetText("Hello there friend");
  DrawnFrame();
  EXPECT_EQ(label->lastLayout().lineCount, 1);
  // Only the width changes, from 300 to 120; the text is not set again. The layout therefore has
  // to notice the rect's new size by itself to break the line.
  label->rectTransform()->SetSizeDelta({120, 200});
  DrawnFrame();
  EXPECT_GT(label->lastLayout().lineCount, 1);

  // The default font standing in for a null font changes: the glyphs are laid out with it.
  label->SetText("Hi");
  const Rect withDefault = ExtentOf(DrawnFrame());
  // Read before the font directory changes, since Font::Default() may give another font
  // afterwards. If the default is already the built-in font, the switch changes nothing and the
  // inequality below is not checked.
  const bool defaultIsTrueType = !Font::Default()->isBuiltIn();
  Font::SetDefaultFontDirectory("/nonexistent-font-dir");
  const Rect withBuiltIn = ExtentOf(DrawnFrame());
  // The directory is a static setting shared by every label, so it is put back before the
  // expectations. The last check then shows that the label returns to its first extent as well.
  Font::SetDefaultFontDirectory({});
  if (defaultIsTrueType) {
    EXPECT_NE(withBuiltIn, withDefault);
  }
  EXPECT_EQ(ExtentOf(DrawnFrame()), withDefault);
}

TEST_F(CachingTest, ChildRectsFollowWhateverChangesAboveThem) {
  Canvas* canvas = MakeCanvas();
  RectTransform* panel = MakeRect("Panel", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {300, 200});
  RectTransform* other = MakeRect("Other", canvas->transform(), {0, 0}, {0, 0}, {100, 50}, {0, 0});
  // Fills its parent but for a 10-unit margin.
  RectTransform* child = MakeRect("Child", panel->transform(), {0, 0}, {0, 0}, {0, 0});
  child->SetAnchors({0, 0}, {1, 1});
  // With anchors stretched over the whole parent, the size is the parent's size plus this delta: a
  // 300 x 200 panel gives 280 x 180.
  child->SetSizeDelta({-20, -20});
  auto worldRect = [&] {
    // The frame runs before the corners are read. Corner 0 is the bottom left and corner 2 the top
    // right, which is enough for an upright rect.
    Frame();
    const auto c = child->GetWorldCorners();
    return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
  };
  // The panel is centred at (270, 480) on the 540 x 960 screen, so it starts at (120, 380); the
  // margin of 10 puts the child at (130, 390).
  EXPECT_EQ(worldRect(), Rect(130, 390, 280, 180));

  struct Case {
    const char* change;
    std::function<void()> apply;
    Rect expected;
  };
  // The cases build on each other: each one starts from the state the last one left, so reordering
  // them or dropping one changes the expected rects after it.
  const Case cases[] = {
      {"parent resized",
       [&] {
         // Still centred on (270, 480), the panel now covers x 70..470 and y 430..530; taking 10
         // off each side gives the expected rect.
         panel->SetSizeDelta({400, 100});
       },
       Rect(80, 440, 380, 80)},
      {"parent moved",
       [&] {
         panel->SetAnchoredPosition({50, -100});
       },
       Rect(130, 340, 380, 80)},
      {"parent's pivot",
       [&] {
         // The pivot point itself stays at (320, 380), the screen centre plus (50, -100). With
         // pivot (0, 0) that point becomes the panel's bottom left corner, so the child starts at
         // (330, 390).
         panel->SetPivot({0, 0});
       },
       Rect(330, 390, 380, 80)},
      {"moved under another parent",
       [&] { child->transform()->SetParent(other->transform(), false); }, Rect(10, 10, 80, 30)},
      {"new parent resized",
       [&] {
         other->SetSizeDelta({200, 200});
       },
       Rect(10, 10, 180, 180)},
      {"screen resized, parent anchored to the top right",
       [&] {
         // On the 800 x 600 screen the 200 x 200 parent now hangs from the top right corner and
         // starts at (600, 400), which puts the child at (610, 410).
         other->SetAnchors({1, 1}, {1, 1});
         other->SetPivot({1, 1});
         world.SetScreenSize(800, 600);
       },
       Rect(610, 410, 180, 180)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    c.apply();
    EXPECT_EQ(worldRect(), c.expected);
    EXPECT_EQ(child->rect().size(), c.expected.size());
  }
}

TEST_F(CachingTest, AParentThatGainsARectTransformPlacesItsChildren) {
  Canvas* canvas = MakeCanvas();
  // Has no RectTransform at first, so the child's stretched anchors have no parent rect to stretch
  // over and its size is just its size delta.
  SceneObject* plain = world.CreateObject("Plain", canvas->transform());
  RectTransform* child = MakeRect("Child", plain->transform(), {0, 0}, {0, 0}, {10, 10});
  child->SetAnchors({0, 0}, {1, 1});
  EXPECT_EQ(child->rect().size(), Vector2(10, 10)) << "a layout root keeps its own size";
  plain->AddComponent<RectTransform>()->SetSizeDelta({200, 100});
  // The child is now 200 + 10 by 100 + 10. No frame runs in between, so reading the rect must
  // already see the component its parent gained.
  EXPECT_EQ(child->rect().size(), Vector2(210, 110));
}

// A button and a drawn image on their own canvas; `makeParent` puts the canvas under a parent.
class CanvasPresenceTest : public CachingTest {
 protected:
  // Tests call this first; the pointers below are null until then. The button covers x 170..370
  // and y 430..530, so a tap at (270, 480) hits its middle.
  void Build() {
    parent = world.CreateObject("Parent");
    canvas = MakeCanvas("Hud");
    canvas->transform()->SetParent(parent->transform());
    RectTransform* rt = MakeRect("Button", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {200, 100});
    rt->gameObject()->AddComponent<Image>();
    rt->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
  }
  // Succeeds only if the frame drew something and the tap raised the count by exactly one, so a
  // click delivered twice fails too. Each success leaves `clicks` one higher, which the callers
  // count on.
  bool DrawnAndHit() {
    const int before = clicks;
    const bool drawn = !DrawnFrame().empty();
    Tap({270, 480});
    return drawn && clicks == before + 1;
  }
  SceneObject* parent = nullptr;
  Canvas* canvas = nullptr;
  int clicks = 0;
};

TEST_F(CanvasPresenceTest, CanvasesTakenOutAreNeitherDrawnNorHitAndComeBack) {
  Build();
  ASSERT_TRUE(DrawnAndHit());
  struct Case {
    const char* how;
    std::function<void(bool)> set;  // false takes the canvas out
  };
  const Case cases[] = {
      {"canvas disabled", [&](bool on) { canvas->SetEnabled(on); }},
      {"canvas object inactive", [&](bool on) { canvas->gameObject()->SetActive(on); }},
      {"parent inactive", [&](bool on) { parent->SetActive(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    c.set(false);
    EXPECT_TRUE(DrawnFrame().empty());
    Tap({270, 480});
    // One click came from the first check and one from each earlier case's return. In the third
    // case, index 2, the count must still be 3 after the tap.
    EXPECT_EQ(clicks, 1 + int(&c - cases));
    EXPECT_FALSE(EventSystem::PointerOverUI());
    c.set(true);
    EXPECT_TRUE(DrawnAndHit());
  }
  // After removal the `canvas` pointer must not be used again, so the last checks go through the
  // drawn frame and the world's sorted canvas list.
  world.Destroy(canvas->gameObject());
  EXPECT_TRUE(DrawnFrame().empty());
  EXPECT_TRUE(UISystem::SortedCanvases(world).empty());
}

TEST_F(CanvasPresenceTest, WithNothingShowingTheWorldCanvasesAreNotDrawnButStillClicked) {
  Build();
  world.SetPresenting(false);
  EXPECT_TRUE(DrawnFrame().empty());
  Tap({270, 480});
  EXPECT_EQ(clicks, 1) << "events lay the canvas out themselves";
  // This tap lies outside the button, showing that clicks are still tested against its rect and
  // not simply let through while nothing is presented.
  Tap({20, 20});
  EXPECT_EQ(clicks, 1);
  world.SetPresenting(true);
  EXPECT_TRUE(DrawnAndHit());
}

TEST_F(CanvasPresenceTest, ScreenResizeIsLaidOutBeforeUpdateWithoutPointerEvents) {
  // Game code reading the UI in Update sees the new screen at once.
  struct WidthProbe : Behaviour {
    RectTransform* rt = nullptr;
    std::vector<float> widths;
    void Update() override { widths.push_back(rt->rect().width); }
  };
  Build();
  auto* probe = world.CreateObject("Probe")->AddComponent<WidthProbe>();
  // Must be set before the first frame, because Update uses the pointer without a null check.
  probe->rt = canvas->rectTransform();
  Frame();
  world.SetScreenSize(800, 600);
  const Rect drawn = ExtentOf(DrawnFrame());
  // Two frames ran, so there are two widths. The second is already 800, which means the layout was
  // redone before Update, not only when drawing. No pointer event was sent that could have caused
  // it.
  EXPECT_EQ(probe->widths, (std::vector<float>{540, 800}));
  // The new centre is (400, 300), and half of 200 x 100 taken off it gives (300, 250).
  EXPECT_EQ(drawn, Rect(300, 250, 200, 100)) << "the button stays centred on the new screen";
}

// Counts enter and exit.
class HoverRecorder : public Behaviour, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  int enters = 0, exits = 0;
  void OnPointerEnter(const PointerEventData&) override { ++enters; }
  void OnPointerExit(const PointerEventData&) override { ++exits; }
};

TEST_F(CachingTest, HoverFollowsUiMovingUnderAStillPointer) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = MakeRect("Target", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {100, 100});
  rt->gameObject()->AddComponent<Image>();
  auto* hover = rt->gameObject()->AddComponent<HoverRecorder>();
  PointerMove({270, 480});
  EXPECT_EQ(hover->enters, 1);
  Frame();
  EXPECT_EQ(hover->enters, 1) << "a still pointer enters once";
  // The target now covers x 420..520 while the pointer stays at x 270, so the frame itself has to
  // find that the hover ended.
  rt->SetAnchoredPosition({200, 0});  // away from the pointer, which does not move
  Frame();
  EXPECT_EQ(hover->exits, 1);
  EXPECT_FALSE(EventSystem::PointerOverUI());
  rt->SetAnchoredPosition({0, 0});
  PointerMove({271, 480});  // nothing was hovered, so it takes a move to find it again
  EXPECT_EQ(hover->enters, 2);
  // Taken out from under the pointer by deactivation.
  rt->gameObject()->SetActive(false);
  Frame();
  // The count is still the 1 from the earlier move: deactivation ends the hover without calling
  // OnPointerExit.
  EXPECT_EQ(hover->exits, 1) << "inactive handlers hear nothing";
  EXPECT_FALSE(EventSystem::PointerOverUI());
}

TEST_F(CachingTest, WorldSpaceCanvasesTakePartOnlyWithSomethingToDraw) {
  SceneObject* camObject = world.CreateObject("Main Camera");
  camObject->SetTag("MainCamera");
  camObject->AddComponent<Camera>();
  camObject->transform()->SetPosition({0, 0, -10});
  SceneObject* tag = world.CreateObject("Tag");
  auto* label = tag->AddComponent<Canvas>([](Canvas& c) { c.renderMode = RenderMode::WorldSpace; });
  tag->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  SceneObject* face = world.CreateObject("Face", tag->transform());
  face->AddComponent<RectTransform>();
  auto* image = face->AddComponent<Image>();
  Canvas* hud = MakeCanvas("Hud");  // screen-space, nothing drawn: still laid out

  // The canvases a gathering takes part (drawing by default, events with GatherTargets).
  auto taking = [&](void (*gather)(World&, UISystem::Frame&) = UISystem::GatherFrame) {
    UISystem::Frame frame;
    gather(world, frame);
    std::vector<Canvas*> out;
    for (const auto& e : frame.canvases) out.push_back(e.canvas);
    return out;
  };
  EXPECT_EQ(taking(), (std::vector<Canvas*>{label, hud}));
  // The four vertices are the single quad of the image; the HUD takes part but adds none.
  EXPECT_EQ(DrawnFrame().size(), 4u);
  image->SetEnabled(false);
  EXPECT_EQ(taking(), (std::vector<Canvas*>{hud}));
  EXPECT_TRUE(DrawnFrame().empty());
  image->SetEnabled(true);
  // Deactivating the object is a second way to leave the canvas with nothing to draw, checked
  // apart from disabling the image component.
  face->SetActive(false);
  EXPECT_EQ(taking(), (std::vector<Canvas*>{hud}));
  face->SetActive(true);
  EXPECT_EQ(DrawnFrame().size(), 4u);

  // Events only look at canvases with something that takes a raycast.
  EXPECT_EQ(taking(UISystem::GatherTargets), (std::vector<Canvas*>{label, hud}));
  // Drawing and events are gathered separately: this removes the label from the event list only.
  // The screen-space HUD stays in both lists although it has no graphic at all.
  image->raycastTarget = false;
  EXPECT_EQ(taking(UISystem::GatherTargets), (std::vector<Canvas*>{hud}));
  EXPECT_EQ(taking(), (std::vector<Canvas*>{label, hud})) << "still drawn";
  EXPECT_EQ(DrawnFrame().size(), 4u);
}

// A world-space label wholly off the screen draws nothing; any part on it draws the whole label.
TEST_F(CachingTest, WorldSpaceLabelsOffTheScreenAreLeftOut) {
  SceneObject* camObject = world.CreateObject("Main Camera");
  camObject->SetTag("MainCamera");
  camObject->AddComponent<Camera>();
  camObject->transform()->SetPosition({0, 0, -10});
  SceneObject* tag = world.CreateObject("Tag");
  tag->AddComponent<Canvas>([](Canvas& c) { c.renderMode = RenderMode::WorldSpace; });
  SceneObject* face = world.CreateObject("Face", tag->transform());
  // At scale 0.01 the image is 1 unit wide and reaches 0.5 to each side of its position. At x =
  // 4.5 its left edge is at 4.0, beyond 3.25, so it is left out; at x = 3.4 the edge is at 2.9 and
  // all four vertices are drawn.
  face->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
  face->AddComponent<Image>();
  // The view at z = 0 reaches x = +-10 tan 30 * 540 / 960 = +-3.25 and y = +-5.77.
  struct Case {
    const char* where;
    Vector3 position;
    float scale;  // the label is 100 * scale world units wide
    size_t vertices;
  };
  const Case cases[] = {
      {"in the middle", {0, 0, 0}, 0.01f, 4},
      {"off to the right", {4.5f, 0, 0}, 0.01f, 0},
      {"off to the left", {-4.5f, 0, 0}, 0.01f, 0},
      {"above", {0, 7, 0}, 0.01f, 0},
      {"below", {0, -7, 0}, 0.01f, 0},
      {"half over the right edge", {3.4f, 0, 0}, 0.01f, 4},
      {"over the top corner", {3.5f, 6, 0}, 0.01f, 4},
      {"wider than the screen", {0, 0, 0}, 0.2f, 4},
      {"past both sides but above", {0, 30, 0}, 0.2f, 0},
      {"far ahead", {0, 0, 500}, 0.01f, 4},
  };
  // One label is moved through all the cases, so it switches between drawn and left out, and a
  // result kept from the previous position would show. At scale 0.2 it is 20 units wide: its
  // corners are all off the screen, yet it covers the view and must be drawn.
  for (const Case& c : cases) {
    tag->transform()->SetPosition(c.position);
    tag->transform()->SetLocalScale(Vector3::one() * c.scale);
    EXPECT_EQ(DrawnFrame().size(), c.vertices) << c.where;
  }
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// Every float of every vertex, exactly.
bool SameMesh(const UIMesh& a, const UIMesh& b) {
  // Sizes are compared before any element, here and for the vertices, so indexing `b` with the
  // counts of `a` stays in range.
  if (a.parts.size() != b.parts.size()) return false;
  for (size_t p = 0; p < a.parts.size(); ++p) {
    const auto &x = a.parts[p], &y = b.parts[p];
    if (x.texture != y.texture || x.indices != y.indices || x.vertices.size() != y.vertices.size())
      return false;
    for (size_t i = 0; i < x.vertices.size(); ++i) {
      // Values are compared as floats, not as bytes: 0 and -0 count as equal, and a NaN on either
      // side makes the meshes differ.
      const UIVertex &u = x.vertices[i], &v = y.vertices[i];
      const float fu[] = {u.position.x, u.position.y, u.uv.x,    u.uv.y,
                          u.color.r,    u.color.g,    u.color.b, u.color.a};
      const float fv[] = {v.position.x, v.position.y, v.uv.x,    v.uv.y,
                          v.color.r,    v.color.g,    v.color.b, v.color.a};
      for (int k = 0; k < 8; ++k)
        if (fu[k] != fv[k]) return false;
    }
  }
  return true;
}

// A label kept from frame to frame (glyphs painted again on a colour change, the outlined mesh
// kept) always gives the mesh a label made afresh with the same inputs gives.
TEST_F(CachingTest, KeptLabelMeshesMatchFreshOnesAfterEveryChange) {
  Canvas* canvas = MakeCanvas();
  // Both labels come from here with the same rect and font size, so any difference between their
  // meshes comes from what the cases change.
  auto label = [&](std::string_view name) {
    RectTransform* rt = MakeRect(name, canvas->transform(), {0, 0}, {100, 200}, {300, 200});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->fontSize = 20;
    return t;
  };
  Text* kept = label("Kept");
  auto* outline = kept->gameObject()->AddComponent<Outline>();
  kept->SetText("Hi 12");
  struct Case {
    const char* change;
    std::function<void()> apply;
  };
  // Changes add up from case to case. Fading with colour tags, for example, needs the tagged text
  // set by the case before it.
  const Case cases[] = {
      {"fading", [&] { kept->color.a = 0.5f; }},
      {"blinking", [&] { kept->color = Color(1, 0.25f, 0, 0.75f); }},
      {"colour tags", [&] { kept->SetText("<color=#00ff0080>G</color>o"); }},
      {"fading with colour tags", [&] { kept->color.a = 0.3f; }},
      {"tags shown as text", [&] { kept->supportRichText = false; }},
      {"plain again, new colour",
       [&] {
         kept->SetText("7");
         kept->color = Color(0, 0, 1, 1);
       }},
      {"outline moved", [&] { outline->effectDistance = Vector2(2, -3); }},
      {"outline colour", [&] { outline->effectColor = Color(1, 1, 0, 1); }},
      {"outline alpha on its own", [&] { outline->useGraphicAlpha = false; }},
      {"outline off", [&] { outline->SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    Frame();
    kept->Mesh(1);  // kept from the unchanged frame before
    c.apply();
    // Lets the kept label go through a normal frame after the change, so its mesh is compared as a
    // running UI would have it.
    Frame();
    Text* fresh = label("Fresh");
    // Copies the inputs that the cases alter. A new case that changes another property needs it
    // copied here too, or the fresh label will not match.
    fresh->SetText(kept->text());
    fresh->color = kept->color;
    fresh->supportRichText = kept->supportRichText;
    // A disabled outline is matched by a fresh label with no Outline component, so turning it off
    // must leave no trace in the kept mesh.
    if (outline->enabled()) {
      auto* o = fresh->gameObject()->AddComponent<Outline>();
      o->effectDistance = outline->effectDistance;
      o->effectColor = outline->effectColor;
      o->useGraphicAlpha = outline->useGraphicAlpha;
    }
    UIMesh expected;
    fresh->BuildMesh(expected, 1);
    // Two empty meshes would compare as equal, so this keeps the comparison below from passing on
    // nothing.
    EXPECT_FALSE(expected.empty()) << c.change;
    EXPECT_TRUE(SameMesh(kept->Mesh(1), expected)) << c.change;
    // Removed at once, so that no fresh label is left on the canvas when the next case runs its
    // frames.
    world.DestroyImmediate(fresh->gameObject());
  }
}

}  // namespace
}  // namespace engine::testing
