// Layout: anchors, pivots and offsets place rectangles inside their parents; screen-space canvases
// cover the screen and their scaler picks the scale factor.

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui_test_support.h"

namespace engine::testing {
namespace {

// These tests build small canvases on the fixture's 540 × 960 screen, run UISystem::UpdateLayouts
// and compare the resulting corners with pixel positions worked out by hand. Corners are read
// after a layout pass, so a change of screen or anchors is followed by a new pass before world
// positions are checked. The scaler tests mostly skip the scene and call ComputeScaleFactor with a
// screen size directly; the last test joins both halves by laying out a button under a scaled
// canvas.
class LayoutTest : public UiTest {};

TEST_F(LayoutTest, AnchorsAndPivotPlaceTheRectInScreenPixels) {
  Canvas* canvas = MakeCanvas();
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect expectedScreen;
  };
  // For a point anchor, the pivot lands at anchor × screen + position. Top-right: (540, 960) +
  // (-10, -10) = (530, 950), and a 50 × 50 rect with its pivot in that corner starts at (480,
  // 900). With stretched anchors the size is added to the anchored span: 540 - 40 = 500 wide and
  // 960 - 100 = 860 high.
  const Case cases[] = {
      {"centre",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 50},
       Rect(220, 455, 100, 50)},
      {"bottom-centre, pivot below",
       {0.5f, 0},
       {0.5f, 0},
       {0.5f, 0},
       {0, 20},
       {200, 80},
       Rect(170, 20, 200, 80)},
      {"top-right, pivot top-right",
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -10},
       {50, 50},
       Rect(480, 900, 50, 50)},
      {"stretched with margins",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-40, -100},
       Rect(20, 50, 500, 860)},
      {"stretched across the top",
       {0, 1},
       {1, 1},
       {0.5f, 1},
       {0, 0},
       {0, 120},
       Rect(0, 840, 540, 120)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* o = world.CreateObject(c.name, canvas->transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.size);
    rt->SetAnchoredPosition(c.position);
    UISystem::UpdateLayouts(world);
    const auto corners = rt->GetWorldCorners();
    // Corner 0 is the bottom-left and corner 2 the top-right, which together fix an unrotated
    // rect.
    EXPECT_EQ(Vector2(ToVector2(corners[0])), c.expectedScreen.min());
    EXPECT_EQ(Vector2(ToVector2(corners[2])), c.expectedScreen.max());
    // The Transform follows, so world positions of UI objects are screen pixels.
    const Vector2 pivotPoint = Rect::NormalizedToPoint(c.expectedScreen, c.pivot);
    EXPECT_EQ(ToVector2(rt->transform()->position()), pivotPoint);
  }
}

TEST_F(LayoutTest, NestedRectsFollowTheirParentAndScreenResizes) {
  Canvas* canvas = MakeCanvas();
  RectTransform* panel = MakeRect("Panel", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {300, 200});
  RectTransform* child = MakeRect("Corner", panel->transform(), {0, 0}, {0, 0}, {20, 20}, {0, 0});
  UISystem::UpdateLayouts(world);
  // The 300 × 200 panel is centred on (270, 480), so its bottom-left corner, where the child is
  // pinned, is (120, 380).
  EXPECT_EQ(ToVector2(child->GetWorldCorners()[0]), Vector2(120, 380));

  world.SetScreenSize(1080, 1920);
  UISystem::UpdateLayouts(world);
  // The panel keeps its size and only its centre moves, to (540, 960), which gives 540 - 150 = 390
  // and 960 - 100 = 860.
  EXPECT_EQ(ToVector2(child->GetWorldCorners()[0]), Vector2(390, 860));
}

TEST_F(LayoutTest, OffsetsAndSizeWithCurrentAnchorsKeepTheOtherEdges) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = MakeRect("Bar", canvas->transform(), {0, 0}, {0, 0}, {100, 100});
  rt->SetAnchors({0, 0}, {1, 0});
  // Horizontally stretched, so x 0 means the full 540 width. With the pivot in the middle, the 40
  // of height spans -20 to 20 around the bottom edge.
  rt->SetSizeDelta({0, 40});
  rt->SetOffsetMin({10, 5});  // left edge 10 in, bottom 5 up, right and top stay
  // Moving the lower-left offset must leave the upper-right one alone, so the size changes
  // instead: 540 - 10 = 530 wide and 20 - 5 = 15 high.
  EXPECT_EQ(rt->offsetMax(), Vector2(0, 20));
  EXPECT_FLOAT_EQ(rt->rect().width, 530);
  EXPECT_FLOAT_EQ(rt->rect().height, 15);

  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 200);
  EXPECT_FLOAT_EQ(rt->rect().width, 200);
  // The requested width is absolute, while sizeDelta is relative to the anchored span, so it
  // becomes -340.
  EXPECT_FLOAT_EQ(rt->sizeDelta().x, 200 - 540);
}

TEST_F(LayoutTest, ScreenPointToLocalPointIsRelativeToThePivot) {
  Canvas* canvas = MakeCanvas();
  // With its pivot at the bottom-left, the widget covers x 100 to 150 and y 200 to 280. The points
  // below sit one pixel inside or outside those edges.
  RectTransform* widget =
      MakeRect("Widget", canvas->transform(), {0, 0}, {100, 200}, {50, 80}, {0, 0});
  UISystem::UpdateLayouts(world);
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*widget, {125, 260}, nullptr,
                                                                       local));
  EXPECT_EQ(local, Vector2(25, 60));
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*widget, {149, 279}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*widget, {151, 260}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*widget, {125, 199}));

  // A rotated widget: the point is carried into its rotated frame.
  widget->transform()->SetLocalEulerAngles({0, 0, 90});
  // Rotation is about the pivot at (100, 200). The screen offset (-10, 10), turned back by 90
  // degrees, is (10, 10) in the widget's frame.
  ASSERT_TRUE(
      RectTransformUtility::ScreenPointToLocalPointInRectangle(*widget, {90, 210}, nullptr, local));
  EXPECT_NEAR(local.x, 10, 1e-3);
  EXPECT_NEAR(local.y, 10, 1e-3);
}

TEST_F(LayoutTest, ScalerMatchesWidthOrHeightInLogSpace) {
  struct Case {
    const char* name;
    CanvasScaler::ScaleMode mode;
    CanvasScaler::ScreenMatchMode match;
    float matchWidthOrHeight;
    Vector2 reference;
    Vector2 screen;
    float expected;
  };
  using M = CanvasScaler::ScreenMatchMode;
  using S = CanvasScaler::ScaleMode;
  // On a 1600 × 600 screen with an 800 × 600 reference, the width ratio is 2 and the height ratio
  // 1. A match of 0 picks the width, 1 the height. A match of 3 must behave like 1; extrapolating
  // in log space would give 0.25. Expand and Shrink on 1600 × 900 choose between 2 and 1.5.
  const Case cases[] = {
      {"match width", S::ScaleWithScreenSize, M::MatchWidthOrHeight, 0, {800, 600}, {1600, 600}, 2},
      {"match height",
       S::ScaleWithScreenSize,
       M::MatchWidthOrHeight,
       1,
       {800, 600},
       {1600, 600},
       1},
      // Half way in log space: sqrt(2 × 1), not the arithmetic mean 1.5.
      {"half way",
       S::ScaleWithScreenSize,
       M::MatchWidthOrHeight,
       0.5f,
       {800, 600},
       {1600, 600},
       std::sqrt(2.0f)},
      {"portrait phone by height",
       S::ScaleWithScreenSize,
       M::MatchWidthOrHeight,
       1,
       {1080, 1920},
       {540, 960},
       0.5f},
      {"match clamped above 1",
       S::ScaleWithScreenSize,
       M::MatchWidthOrHeight,
       3,
       {800, 600},
       {1600, 600},
       1},
      {"expand takes the smaller",
       S::ScaleWithScreenSize,
       M::Expand,
       0,
       {800, 600},
       {1600, 900},
       1.5f},
      {"shrink takes the larger", S::ScaleWithScreenSize, M::Shrink, 0, {800, 600}, {1600, 900}, 2},
      {"constant pixel size",
       S::ConstantPixelSize,
       M::MatchWidthOrHeight,
       0,
       {800, 600},
       {1600, 900},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scaler for each case, so no setting carries over from the one before.
    CanvasScaler scaler;
    scaler.uiScaleMode = c.mode;
    scaler.screenMatchMode = c.match;
    scaler.matchWidthOrHeight = c.matchWidthOrHeight;
    scaler.referenceResolution = c.reference;
    EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen.x, c.screen.y), c.expected, 1e-5);
  }
}

TEST_F(LayoutTest, LandscapeReferenceTakesOverOnScreensWiderThanTall) {
  CanvasScaler scaler;
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  scaler.referenceResolution = {540, 960};
  // Expand takes the smaller ratio. With no landscape reference, 1280 × 720 gives min(1280 / 540,
  // 720 / 960) = 0.75. The square screen tells the two references apart: portrait gives 0.75,
  // while landscape would give 720 / 1280 = 0.5625.
  const struct {
    Vector2 landscapeReference, screen;
    float expected;
  } cases[] = {
      {{0, 0}, {1280, 720}, 0.75f},       // unset: the portrait reference everywhere
      {{1280, 720}, {1280, 720}, 1.0f},   // landscape: its own reference
      {{1280, 720}, {1920, 1080}, 1.5f},  // and it scales with the screen
      {{1280, 720}, {540, 960}, 1.0f},    // portrait keeps the portrait reference
      {{1280, 720}, {720, 720}, 0.75f},   // a square screen counts as portrait
  };
  for (const auto& c : cases) {
    // The scaler is shared by all the cases, so this must be set each time, including back to its
    // own value for portrait screens.
    scaler.landscapeReferenceResolution = c.landscapeReference;
    EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen.x, c.screen.y), c.expected, 1e-5)
        << c.screen.x << "x" << c.screen.y;
  }
}

TEST_F(LayoutTest, ScaledCanvasLaysOutInReferenceUnits) {
  Canvas* canvas = MakeCanvas();
  canvas->gameObject()->AddComponent<CanvasScaler>([](CanvasScaler& s) {
    s.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    s.referenceResolution = {1080, 1920};
    // Width alone decides the scale: 540 / 1080 = 0.5.
    s.matchWidthOrHeight = 0;
  });
  RectTransform* button =
      MakeRect("Button", canvas->transform(), {0.5f, 0}, {0, 100}, {400, 100}, {0.5f, 0});
  UISystem::UpdateLayouts(world);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  // The canvas rect is the screen divided by the scale, so children are placed in reference units.
  EXPECT_EQ(canvas->rectTransform()->rect().size(), Vector2(1080, 1920));
  const auto corners = button->GetWorldCorners();
  // In reference units the button spans x 340 to 740 and y 100 to 200; world corners are in screen
  // pixels, so both are halved.
  EXPECT_EQ(ToVector2(corners[0]), Vector2(170, 50));
  EXPECT_EQ(ToVector2(corners[2]), Vector2(370, 100));
}

}  // namespace
}  // namespace engine::testing
