// The immediate-mode GUI: top-left coordinates converted to overlay pixels, tint, rotation,
// button clicks, automatic layout and text measuring.

#include <functional>

#include "engine/core/error.h"
#include "engine/gui/gui.h"
#include "engine/render/texture.h"
#include "tests/support/log_capture.h"
#include "ui_test_support.h"

namespace engine::testing {
namespace {

// Each test hands a callback to Run, which stores it in the GuiDrawer, steps the world one frame
// and returns the vertices the callback produced. GuiDrawer calls it during OnGUI, and GuiCapture
// then copies the immediate layer in PostGui. The tests compare that copy with positions worked
// out by hand on the 540 × 960 screen, where a GUI y turns into 960 - y. Run returns a reference
// to one shared list, so the next frame overwrites what an earlier result refers to.
class GuiDrawer : public Behaviour {
 public:
  std::function<void()> draw;
  void OnGUI() override {
    // An empty std::function throws when called, so frames stepped before a test sets a callback
    // draw nothing.
    if (draw) draw();
  }
};

// Copies the GUI layer before the frame's end clears it.
struct GuiCapture : EngineSystem {
  DrawList2D last;
  void PostGui(World& w) override {
    last = w.System<OverlaySystem>().Layer(OverlaySystem::kImmediateGuiOrder);
  }
};

class GuiTest : public UiTest {
 protected:
  GuiTest() {
    capture = &world.AddSystem<GuiCapture>();
    drawer = world.CreateObject("Hud")->AddComponent<GuiDrawer>();
  }
  // The callback stays installed after the call and runs again on later frames, so whatever it
  // captures by reference must outlive them. Values needed from one run have to be copied out
  // before the next.
  const DrawList2D& Run(std::function<void()> draw) {
    drawer->draw = std::move(draw);
    Frame();
    return capture->last;
  }
  GuiCapture* capture;
  GuiDrawer* drawer;
};

TEST_F(GuiTest, TopLeftRectsBecomeBottomLeftPixels) {
  auto tex = std::make_shared<Texture2D>(8, 8);
  const DrawList2D& list = Run([&] { GUI::DrawTexture(Rect(10, 20, 100, 50), tex); });
  // GUI y runs from 20 to 70 downward, so the quad's bottom edge is at 960 - 70 = 890 and its top
  // at 940.
  EXPECT_EQ(Extent(list), Rect(10, 960 - 70, 100, 50));
  ASSERT_EQ(list.commands.size(), 1u);
  EXPECT_EQ(list.commands[0].texture, tex);
  // The texture's top row is drawn at the top.
  for (const auto& v : list.vertices) EXPECT_EQ(v.uv.y, v.position.y > 900 ? 1.0f : 0.0f);
}

TEST_F(GuiTest, TintAndRotationApplyToWhatFollows) {
  auto tex = std::make_shared<Texture2D>(8, 8);
  const DrawList2D& list = Run([&] {
    GUI::DrawTexture(Rect(0, 0, 10, 10), tex);
    GUI::color() = Color(1, 0, 0, 0.5f);
    // A copy of the matrix, since RotateAroundPivot changes the one the GUI is using and the last
    // quad needs the old one back.
    const Matrix4x4 saved = GUI::matrix();
    GUIUtility::RotateAroundPivot(90, Vector2(200, 100));
    GUI::DrawTexture(Rect(150, 90, 100, 20), tex);  // centred on the pivot
    GUI::matrix() = saved;
    GUI::DrawTexture(Rect(0, 0, 10, 10), tex);
  });
  // Three quads of four vertices: 0-3 plain, 4-7 tinted and rotated, 8-11 drawn after the matrix
  // is restored.
  ASSERT_EQ(list.vertices.size(), 12u);
  EXPECT_EQ(list.vertices[0].color, Color32(255, 255, 255, 255));
  EXPECT_EQ(list.vertices[4].color, Color32(255, 0, 0, 128));
  DrawList2D rotated;
  rotated.vertices.assign(list.vertices.begin() + 4, list.vertices.begin() + 8);
  const Rect e = Extent(rotated);
  // A quarter turn swaps the 100 × 20 rect's sides, while its centre stays on the pivot.
  EXPECT_NEAR(e.width, 20, 1e-3);
  EXPECT_NEAR(e.height, 100, 1e-3);
  EXPECT_NEAR(e.center().x, 200, 1e-3);
  EXPECT_NEAR(e.center().y, 960 - 100, 1e-3);
  // Clockwise on screen: the rect's left end (GUI x 150) ends up at the top.
  EXPECT_NEAR(list.vertices[5].position.y, 960 - 50, 1e-3);  // its top-left corner
  // The matrix restored: the last quad is back in place.
  EXPECT_EQ(Extent(DrawList2D{{list.vertices.begin() + 8, list.vertices.end()}, {}, {}}),
            Rect(0, 950, 10, 10));
  // And every pass starts white and unrotated again.
  Run([] {
    EXPECT_EQ(GUI::color(), Color::white());
    EXPECT_EQ(GUI::matrix(), Matrix4x4::identity());
  });
}

TEST_F(GuiTest, LabelTextLiesInItsRectWithTheStyle) {
  GUIStyle style;
  style.fontSize = 30;
  style.normal.textColor = Color(0, 1, 0, 1);
  style.alignment = TextAnchor::MiddleCenter;
  const Rect r(100, 100, 300, 100);
  const DrawList2D& list = Run([&] { GUI::Label(r, "Score", style); });
  // One quad for each of the five letters in "Score".
  ASSERT_EQ(list.vertices.size(), 5u * 4u);
  EXPECT_EQ(list.vertices[0].color, Color32(0, 255, 0, 255));
  const Rect e = Extent(list);
  const Rect overlayRect(100, 960 - 200, 300, 100);
  // The box around the glyph quads need not match the measured text box exactly, hence the
  // tolerances of a few pixels.
  EXPECT_NEAR(e.center().x, overlayRect.center().x, 3);
  EXPECT_NEAR(e.center().y, overlayRect.center().y, 6);
  const Vector2 size = style.CalcSize(GUIContent("Score"));
  EXPECT_NEAR(e.width, size.x, 4);

  // contentOffset moves the text down (GUI y grows downward).
  style.contentOffset = Vector2(0, 40);
  // This run refills the list that `list` refers to; `e` was computed by value beforehand, so it
  // still holds the first position.
  const Rect moved = Extent(Run([&] { GUI::Label(r, "Score", style); }));
  EXPECT_NEAR(moved.center().y, e.center().y - 40, 1e-3);
}

TEST_F(GuiTest, CalcSizeMeasuresTextWithPadding) {
  GUIStyle style;
  style.fontSize = 20;
  const Vector2 one = style.CalcSize(GUIContent("W"));
  const Vector2 three = style.CalcSize(GUIContent("WWW"));
  EXPECT_NEAR(three.x, 3 * one.x, 1);
  EXPECT_FLOAT_EQ(three.y, one.y);
  style.padding = {5, 7, 2, 3};
  // Left and right padding add 5 + 7 = 12 to the width; top and bottom add 2 + 3 = 5 to the
  // height.
  EXPECT_FLOAT_EQ(style.CalcSize(GUIContent("WWW")).x, three.x + 12);
  EXPECT_FLOAT_EQ(style.CalcSize(GUIContent("WWW")).y, three.y + 5);
  style.fontSize = 40;
  EXPECT_GT(style.CalcSize(GUIContent("WWW")).x, 2 * three.x - 2);
  // Two lines are twice as tall; a narrow wrapped label grows in height.
  style.padding = {};
  EXPECT_NEAR(style.CalcSize(GUIContent("a\nb")).y, 2 * style.CalcSize(GUIContent("a")).y, 1);
  style.wordWrap = true;
  EXPECT_GT(style.CalcHeight(GUIContent("many words in a row"), 60),
            style.CalcHeight(GUIContent("many words in a row"), 1000));
}

TEST_F(GuiTest, ButtonReportsAClickReleasedOverIt) {
  int clicks = 0;
  // Set directly rather than through Run, because the button has to be drawn in the frames that
  // the pointer helpers drive.
  drawer->draw = [&] {
    if (GUI::Button(Rect(20, 20, 100, 40), "Go")) ++clicks;
  };
  // GUI (70, 40) is screen (70, 920).
  Tap({70, 920});
  EXPECT_EQ(clicks, 1);
  // A press and release that both miss the button must not count either.
  Tap({300, 500});
  PointerDown({70, 920});
  PointerUp({300, 500});  // released elsewhere
  EXPECT_EQ(clicks, 1);
}

TEST_F(GuiTest, LayoutStacksFromTheTopLeft) {
  GUIStyle style;
  style.fontSize = 20;
  Rect a, b, c;
  Run([&] {
    a = GUILayout::GetRect(style.CalcSize(GUIContent("First")));
    GUILayout::Space(10);
    GUILayout::BeginHorizontal();
    b = GUILayout::GetRect({50, 30});
    c = GUILayout::GetRect({20, 10});
    GUILayout::EndHorizontal();
  });
  EXPECT_EQ(a.position(), Vector2(0, 0));
  // The 4 is the default gap between layout entries, and Space(10) comes on top of it.
  EXPECT_FLOAT_EQ(b.y, a.yMax() + 4 + 10);
  EXPECT_FLOAT_EQ(c.y, b.y);
  EXPECT_FLOAT_EQ(c.x, b.xMax() + 4);
  Rect after;
  Run([&] {
    GUILayout::BeginArea(Rect(100, 200, 300, 300));
    GUILayout::BeginVertical();
    GUILayout::Label("x");
    GUILayout::EndVertical();
    after = GUILayout::GetRect({10, 10});
    GUILayout::EndArea();
  });
  // Inside an area, layout starts from the area's own corner, and the label's group pushes the
  // next rect below y 200.
  EXPECT_EQ(after.x, 100);
  EXPECT_GT(after.y, 200);
}

TEST_F(GuiTest, CallsOutsideTheGuiPassRaise) {
  // The same call succeeds inside the pass, so the throw below comes from the timing and not from
  // the arguments.
  Run([] { GUI::Label(Rect(0, 0, 10, 10), "ok"); });
  EXPECT_THROW(GUI::Label(Rect(0, 0, 10, 10), "late"), EngineError);
  engine::testing::LogCapture errors;
  Run([] { GUILayout::EndVertical(); });  // unbalanced: logged, the frame goes on
  EXPECT_EQ(errors.Messages(LogType::Exception).size(), 1u);
}

}  // namespace
}  // namespace engine::testing
