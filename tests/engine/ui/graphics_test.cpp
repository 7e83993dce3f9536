// What images and labels draw: vertex extents and colours in the overlay draw list.

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/log_capture.h"
#include "ui_test_support.h"

namespace engine::testing {
namespace {

// Builds small canvases that hold images or labels, turns them into overlay draw lists and
// compares the vertices with numbers worked out by hand. The two fixtures place a rect by its
// lower-left corner, with anchor and pivot at zero, so its position is in screen pixels with y
// pointing up. A test typically changes a component, calls Draw again and reads the new list or
// the label's lastLayout(). A plain image, a sliced cell and a glyph take four vertices each, so a
// vertex count tells how many of them were drawn. The last test runs a whole frame instead and
// inspects the overlay layers by sorting order.
class GraphicsTest : public UiTest {
 protected:
  Image* MakeImage(Canvas* canvas, Vector2 size) {
    RectTransform* rt = MakeRect("Image", canvas->transform(), {0, 0}, {100, 100}, size, {0, 0});
    return rt->gameObject()->AddComponent<Image>();
  }
  // Sum of the triangle areas of a draw list (what a fill covers).
  static float Area(const DrawList2D& list) {
    // Adds half the absolute cross product of two edges per triangle, so the winding does not
    // matter. Triangles that overlap would be counted twice, which makes the sum equal to the
    // covered area only for a mesh without overlaps.
    float area = 0;
    // Testing i + 2 keeps the reads in bounds: an empty list gives 0, and an incomplete last
    // triple is left out.
    for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
      const Vector2 a = list.vertices[list.indices[i]].position;
      const Vector2 b = list.vertices[list.indices[i + 1]].position;
      const Vector2 c = list.vertices[list.indices[i + 2]].position;
      area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
  }
};

TEST_F(GraphicsTest, FilledImagesShowTheirFillAmount) {
  Canvas* canvas = MakeCanvas();
  Image* image = MakeImage(canvas, {200, 40});
  image->type = Image::Type::Filled;
  struct Case {
    const char* name;
    Image::FillMethod method;
    int origin;
    float amount;
    Rect expected;  // screen extent; the image covers 100..300 × 100..140
  };
  // The filled part keeps the edge named by the origin. A quarter of 200 is 50, so filling from
  // the right starts at x = 300 - 50 = 250; half of 40 from the bottom is 20 high.
  const Case cases[] = {
      {"half from the left", Image::FillMethod::Horizontal, Image::Left, 0.5f,
       Rect(100, 100, 100, 40)},
      {"quarter from the right", Image::FillMethod::Horizontal, Image::Right, 0.25f,
       Rect(250, 100, 50, 40)},
      {"half from the bottom", Image::FillMethod::Vertical, Image::Bottom, 0.5f,
       Rect(100, 100, 200, 20)},
      {"full", Image::FillMethod::Horizontal, Image::Left, 1, Rect(100, 100, 200, 40)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->SetFillAmount(c.amount);
    const DrawList2D list = Draw(*canvas);
    EXPECT_EQ(Extent(list), c.expected);
  }
  // An amount of zero yields no vertices at all, rather than a quad of zero width.
  image->SetFillAmount(0);
  EXPECT_TRUE(Draw(*canvas).vertices.empty());
  // Amounts above 1 are clamped when set, so the getter returns 1 and not 7.
  image->SetFillAmount(7);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
}

// Compares areas and not extents, because a partial sweep is not a rectangle in general. The rect
// is 100 × 100, so an amount of 0.125 must cover 1250 square pixels. Rays at multiples of 45
// degrees from the centre meet the square at a corner or an edge midpoint, which splits it into
// eight equal triangles; at angles in between, area and amount would not match exactly.
TEST_F(GraphicsTest, RadialFillCoversItsShareOfTheRect) {
  Canvas* canvas = MakeCanvas();
  Image* image = MakeImage(canvas, {100, 100});
  image->type = Image::Type::Filled;
  image->fillMethod = Image::FillMethod::Radial360;
  // The sweep is an angle in the rect's square, so at every eighth it has covered that share.
  for (float amount : {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.875f}) {
    SCOPED_TRACE(amount);
    image->SetFillAmount(amount);
    EXPECT_NEAR(Area(Draw(*canvas)), 10000 * amount, 1.0f);
  }
  // Clockwise from the bottom: a quarter covers the lower-left quadrant.
  image->fillOrigin = 0;
  // With the centre at (150, 150), a quarter turn clockwise from straight down ends pointing left,
  // which leaves x 100..150 and y 100..150.
  image->SetFillAmount(0.25f);
  EXPECT_EQ(Extent(Draw(*canvas)), Rect(100, 100, 50, 50));
}

// The vertex colour is the product of the image's colour, its tint and the alpha of the group on
// the canvas. A half becomes 127.5 on the 0..255 scale and is rounded up to 128, so green 0.5 and
// alpha 1 × 0.5 both read 128. The tint then halves red from 255 to 128 and leaves the rest as it
// was.
TEST_F(GraphicsTest, ColoursCombineWithTintAndGroupAlpha) {
  Canvas* canvas = MakeCanvas();
  Image* image = MakeImage(canvas, {10, 10});
  image->color = Color(1, 0.5f, 0, 1);
  canvas->gameObject()->AddComponent<CanvasGroup>([](CanvasGroup& g) { g.alpha = 0.5f; });
  DrawList2D list = Draw(*canvas);
  ASSERT_EQ(list.vertices.size(), 4u);
  EXPECT_EQ(list.vertices[0].color, Color32(255, 128, 0, 128));
  image->tintColor = Color(0.5f, 1, 1, 1);
  list = Draw(*canvas);
  EXPECT_EQ(list.vertices[0].color, Color32(128, 128, 0, 128));
}

TEST_F(GraphicsTest, SlicedImageKeepsItsBordersAtNativeSize) {
  Canvas* canvas = MakeCanvas();
  Image* image = MakeImage(canvas, {200, 100});
  auto tex = std::make_shared<Texture2D>(32, 32);
  // The last argument gives borders of 8 texels on all four sides, which cut the 32 × 32 sprite
  // into a 3 × 3 grid.
  image->sprite = Sprite::Create(tex, Rect(0, 0, 32, 32), {0.5f, 0.5f}, 100, Vector4(8, 8, 8, 8));
  image->type = Image::Type::Sliced;
  const DrawList2D list = Draw(*canvas);
  // The nine cells do not share vertices, so there are 36 and not the 16 points of the grid.
  ASSERT_EQ(list.vertices.size(), 9u * 4u);
  // The lower-left corner cell is 8 × 8 pixels and shows the texture's first quarter.
  EXPECT_EQ(list.vertices[0].position, Vector2(100, 100));
  // Vertex 2 is the corner of the first cell opposite vertex 0: 100 + 8 = 108 on both axes, with
  // uv 8 / 32 = 0.25. The border keeps its 8 pixels although the image is stretched to 200 × 100.
  EXPECT_EQ(list.vertices[2].position, Vector2(108, 108));
  EXPECT_EQ(list.vertices[2].uv, Vector2(0.25f, 0.25f));
}

// Order in the list is drawing order, so the copy has to come first for the image to cover it.
// Vertices 0..3 are the copy, moved from (100, 100) by (2, -3) to (102, 97) in the default
// half-transparent black; vertices 4..7 are the image itself, unmoved and still white.
TEST_F(GraphicsTest, ShadowDrawsAnOffsetCopyFirst) {
  Canvas* canvas = MakeCanvas();
  Image* image = MakeImage(canvas, {10, 10});
  image->gameObject()->AddComponent<Shadow>([](Shadow& s) { s.effectDistance = {2, -3}; });
  const DrawList2D list = Draw(*canvas);
  ASSERT_EQ(list.vertices.size(), 8u);
  EXPECT_EQ(list.vertices[0].position, Vector2(102, 97));
  EXPECT_EQ(list.vertices[0].color, Color32(0, 0, 0, 128));
  EXPECT_EQ(list.vertices[4].position, Vector2(100, 100));
  EXPECT_EQ(list.vertices[4].color, Color32(255, 255, 255, 255));
}

class TextTest : public UiTest {
 protected:
  // Takes the label's box directly in screen pixels. The font size of 20 set here is the base that
  // later tests compare against.
  Text* MakeLabel(Canvas* canvas, std::string_view text, Rect screenRect) {
    RectTransform* rt = MakeRect("Label", canvas->transform(), {0, 0}, screenRect.position(),
                                 screenRect.size(), {0, 0});
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->fontSize = 20;
    return label;
  }
};

// Slack is the room the text leaves in the box, and column or row divided by 2 is the share of it
// that lies before the text: none, half or all. If the ink were 50 wide in the 300 box, the slack
// would be 250 and a centred label would start 125 from the left.
TEST_F(TextTest, GlyphQuadsLieInsideTheRectWhereTheAlignmentPutsThem) {
  Canvas* canvas = MakeCanvas();
  const Rect box(100, 200, 300, 200);
  Text* label = MakeLabel(canvas, "Hello", box);
  struct Case {
    TextAnchor anchor;
    int column, row;  // 0 left/top, 1 centre, 2 right/bottom
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 0},    {TextAnchor::UpperCenter, 1, 0},
      {TextAnchor::UpperRight, 2, 0},   {TextAnchor::MiddleLeft, 0, 1},
      {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::MiddleRight, 2, 1},
      {TextAnchor::LowerLeft, 0, 2},    {TextAnchor::LowerCenter, 1, 2},
      {TextAnchor::LowerRight, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.anchor));
    label->alignment = c.anchor;
    const DrawList2D list = Draw(*canvas);
    ASSERT_EQ(list.vertices.size(), 5u * 4u);
    const Rect e = Extent(list);
    EXPECT_GE(e.xMin(), box.xMin() - 1);
    EXPECT_LE(e.xMax(), box.xMax() + 1);
    EXPECT_GE(e.yMin(), box.yMin() - 1);
    EXPECT_LE(e.yMax(), box.yMax() + 1);
    const float slackX = box.width - e.width, slackY = box.height - e.height;
    // Rows count from the top while screen y grows upward, so the top gap is measured between the
    // two yMax values.
    const float left = e.xMin() - box.xMin(), top = box.yMax() - e.yMax();
    // Glyph ink sits a few pixels inside the line box, so allow a little margin.
    EXPECT_NEAR(left, slackX * c.column / 2.0f, 4) << "horizontal placement";
    EXPECT_NEAR(top, slackY * c.row / 2.0f, 8) << "vertical placement";
  }
}

TEST_F(TextTest, WrapsAtWordsAndTruncatesLinesThatDoNotFit) {
  Canvas* canvas = MakeCanvas();
  Text* label = MakeLabel(canvas, "one two three four five six", Rect(0, 0, 120, 500));
  label->SetText("one two three four five six");
  Draw(*canvas);
  const int wrapped = label->lastLayout().lineCount;
  // The exact number of lines depends on the font's glyph widths, so only a lower limit is checked
  // here.
  EXPECT_GE(wrapped, 2);
  EXPECT_LE(label->lastLayout().size.x, 120.5f);

  label->horizontalOverflow = HorizontalWrapMode::Overflow;
  Draw(*canvas);
  EXPECT_EQ(label->lastLayout().lineCount, 1);
  EXPECT_GT(label->lastLayout().size.x, 120);
  // The preferred width is that of the text on one unwrapped line, so it matches the layout once
  // wrapping is off.
  EXPECT_FLOAT_EQ(label->preferredWidth(), label->lastLayout().size.x);

  // Too short for a second line: only the first is drawn.
  label->horizontalOverflow = HorizontalWrapMode::Wrap;
  label->SetText("first\nsecond");
  // A height of 30 has room for one line at font size 20 but not for two.
  label->rectTransform()->SetSizeDelta({300, 30});
  const DrawList2D list = Draw(*canvas);
  EXPECT_EQ(label->lastLayout().shownLines, 1);
  EXPECT_EQ(list.vertices.size(), 5u * 4u);
  label->verticalOverflow = VerticalWrapMode::Overflow;
  // With vertical overflow the second line comes back: 5 + 6 = 11 glyphs. The line break itself
  // produces no quad.
  EXPECT_EQ(Draw(*canvas).vertices.size(), 11u * 4u);
}

// Tags take no quads, so 'a', 'b' and 'c' start at vertices 0, 4 and 8. The colour tag replaces
// red, green and blue, yet the label's alpha of 0.5 still applies, hence 128 on the 'b'. The size
// tag asks for 40 against the base of 20, and the two letters are of similar height, so their
// ratio is close to 2.
TEST_F(TextTest, RichTextColoursAndSizesRuns) {
  Canvas* canvas = MakeCanvas();
  Text* label =
      MakeLabel(canvas, "a<color=#ff0000>b</color><size=40>c</size>", Rect(0, 0, 400, 100));
  label->color = Color(1, 1, 1, 0.5f);
  const DrawList2D list = Draw(*canvas);
  ASSERT_EQ(list.vertices.size(), 3u * 4u);
  EXPECT_EQ(list.vertices[0].color, Color32(255, 255, 255, 128));
  EXPECT_EQ(list.vertices[4].color, Color32(255, 0, 0, 128));
  const float small = list.vertices[1].position.y - list.vertices[0].position.y;  // 'a' height
  const float big = list.vertices[9].position.y - list.vertices[8].position.y;    // 'c' height
  EXPECT_NEAR(big / small, 2.0f, 0.25f);

  // Tags that cannot be read are shown as they are; with rich text off, every tag is.
  label->SetText("<color=whitte>x</color>");
  Draw(*canvas);
  EXPECT_EQ(StripRichText(label->text()), "<color=whitte>x</color>");
  label->SetText("<b>x</b>");
  label->supportRichText = false;
  // With rich text off, all eight characters of the string are drawn, tags included.
  EXPECT_EQ(Draw(*canvas).vertices.size(), 8u * 4u);
}

// Proves the maximum from both sides: the chosen size fits, and the same settings with the size
// raised by one do not. The result must also exceed the label's own font size of 20, which shows
// that the search replaces it.
TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
  Canvas* canvas = MakeCanvas();
  Text* label = MakeLabel(canvas, "Fit me", Rect(0, 0, 200, 40));
  label->resizeTextForBestFit = true;
  label->resizeTextMinSize = 8;
  label->resizeTextMaxSize = 200;
  Draw(*canvas);
  const int size = label->fontSizeUsed();
  EXPECT_GT(size, 20);
  EXPECT_TRUE(label->lastLayout().fits);
  TextSettings bigger = label->settings();
  bigger.fontSize = size + 1;
  EXPECT_FALSE(LayoutText(label->text(), bigger, label->rectTransform()->rect(), nullptr).fits);
}

TEST_F(TextTest, MissingFontFallsBackToTheBuiltInFontWithOneWarning) {
  // The capture has to exist before the first Load, or the one warning would be missed. The second
  // Load of the same path must not add another.
  engine::testing::LogCapture warnings;
  auto font = Font::Load("/nonexistent/NoSuchFont.ttf");
  ASSERT_TRUE(font);
  EXPECT_TRUE(font->isBuiltIn());
  Font::Load("/nonexistent/NoSuchFont.ttf");
  ASSERT_EQ(warnings.Messages(LogType::Warning).size(), 1u);
  EXPECT_NE(warnings.Messages(LogType::Warning)[0].find("NoSuchFont.ttf"), std::string::npos);

  // The built-in font still draws readable glyphs where the label is.
  Canvas* canvas = MakeCanvas();
  Text* label = MakeLabel(canvas, "Hi!", Rect(10, 10, 200, 50));
  label->font = font;
  const DrawList2D list = Draw(*canvas);
  ASSERT_EQ(list.vertices.size(), 3u * 4u);
  ASSERT_FALSE(list.commands.empty());
  ASSERT_TRUE(list.commands[0].texture);
  const Rect e = Extent(list);
  EXPECT_GE(e.yMin(), 10);
  EXPECT_LE(e.yMax(), 60);
  EXPECT_GT(e.height, 10);

  // A file that is not a font is refused the same way.
  std::string error;
  // On Linux this path exists and can be read, so the refusal comes from the content and not from
  // a missing file. Unlike Load, TryLoad gives back nothing and reports the reason through the
  // string.
  EXPECT_FALSE(Font::TryLoad("/proc/self/status", &error));
  EXPECT_EQ(error, "not a TrueType font");
}

TEST_F(TextTest, WorldSpaceLabelProjectsToItsScreenPoint) {
  SceneObject* camObject = world.CreateObject("Main Camera");
  camObject->SetTag("MainCamera");
  auto* camera = camObject->AddComponent<Camera>();
  camObject->transform()->SetPosition({0, 0, -10});

  // A 2 × 1 world-unit name tag at (3, 2, 10): 200 × 100 canvas units at scale 0.01.
  SceneObject* tag = world.CreateObject("Name Tag");
  auto* canvas =
      tag->AddComponent<Canvas>([](Canvas& c) { c.renderMode = RenderMode::WorldSpace; });
  // The canvas object already has a RectTransform at this point, although the test never added one
  // itself.
  tag->GetComponent<RectTransform>()->SetSizeDelta({200, 100});
  tag->transform()->SetPosition({3, 2, 10});
  tag->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  SceneObject* back = world.CreateObject("Back", tag->transform());
  back->AddComponent<RectTransform>()->Stretch();
  back->AddComponent<Image>();

  const DrawList2D list = Draw(*canvas);
  ASSERT_EQ(list.vertices.size(), 4u);
  // The canvas faces the camera without rotation, so all its corners lie at the same depth and its
  // projection stays an upright rectangle. That is why comparing the centre and one corner is
  // enough. The corner is half the size away from the centre: (3 + 1, 2 + 0.5).
  const Vector3 expected = camera->WorldToScreenPoint({3, 2, 10});
  EXPECT_NEAR(Extent(list).center().x, expected.x, 0.5);
  EXPECT_NEAR(Extent(list).center().y, expected.y, 0.5);
  const Vector3 corner = camera->WorldToScreenPoint({4, 2.5f, 10});
  EXPECT_NEAR(Extent(list).xMax(), corner.x, 0.5);
  EXPECT_NEAR(Extent(list).yMax(), corner.y, 0.5);

  // Behind the camera nothing is drawn, and pointer events do not reach it.
  tag->transform()->SetPosition({3, 2, -20});
  EXPECT_TRUE(Draw(*canvas).vertices.empty());
}

// The layers are emptied when the frame ends, so a system copies their vertex counts in PostGui,
// while they are still filled. Comparing the whole map also shows that no layer other than 2 and 7
// exists.
TEST_F(TextTest, CanvasesFillTheOverlayLayerOfTheirSortingOrder) {
  Canvas* back = MakeCanvas("Back", 2);
  Canvas* front = MakeCanvas("Front", 7);
  MakeRect("A", back->transform(), {0, 0}, {0, 0}, {10, 10})->gameObject()->AddComponent<Image>();
  MakeRect("B", front->transform(), {0, 0}, {0, 0}, {10, 10})->gameObject()->AddComponent<Image>();
  front->sortingOrder = 7;
  std::map<int, size_t> seen;
  struct Probe : EngineSystem {
    std::map<int, size_t>* out;
    void PostGui(World& w) override {
      for (const auto& [order, list] : w.GetSystem<OverlaySystem>()->layers())
        (*out)[order] = list.vertices.size();
    }
  };
  // The pointer must be set before Frame, since PostGui writes through it without a check, and the
  // map must outlive any further frame.
  world.AddSystem<Probe>().out = &seen;
  Frame();
  EXPECT_EQ(seen, (std::map<int, size_t>{{2, 4u}, {7, 4u}}));
  for (const auto& [order, list] : world.GetSystem<OverlaySystem>()->layers())
    EXPECT_TRUE(list.vertices.empty()) << "layer " << order << " is cleared at the frame's end";
}

}  // namespace
}  // namespace engine::testing
