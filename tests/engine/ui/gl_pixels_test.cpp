// Through the GL renderer offscreen: a button and a text label show up in the frame's pixels.

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/test_world.h"
#include "ui_test_support.h"

namespace engine::testing {
namespace {

TEST(GlPixelsTest, ButtonAndLabelAppearInTheFrame) {
  // The window stays open until the process ends: closing it unloads the GL driver, which
  // leaves allocations of its own behind that the leak checker would report.
  static std::string error;
  static Window* window = [] {
    WindowOptions options;
    options.offscreen = true;
    return Window::Create(options, &error).release();
  }();
  if (!window) GTEST_SKIP() << "no offscreen GL context: " << error;
  engine::testing::TestWorld world;
  ASSERT_TRUE(window->Attach(world));
  SceneObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>([](Camera& c) {
    c.clearFlags = CameraClearFlags::SolidColor;
    c.backgroundColor = Color::black();
  });
  SceneObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();

  // A red 200 × 80 button at the bottom centre, and white text in a box at the top left.
  SceneObject* button = world.CreateObject("Button", canvas->transform());
  auto* brt = button->AddComponent<RectTransform>();
  brt->SetAnchors({0.5f, 0}, {0.5f, 0});
  brt->SetSizeDelta({200, 80});
  brt->SetAnchoredPosition({0, 100});
  button->AddComponent<Image>([](Image& i) { i.color = Color::red(); });
  button->AddComponent<Button>();
  SceneObject* label = world.CreateObject("Label", canvas->transform());
  auto* lrt = label->AddComponent<RectTransform>();
  lrt->SetAnchors({0, 1}, {0, 1});
  lrt->SetPivot({0, 1});
  lrt->SetSizeDelta({300, 60});
  lrt->SetAnchoredPosition({20, -20});
  label->AddComponent<Text>([](Text& t) {
    t.SetText("HELLO");
    t.fontSize = 40;
    t.color = Color::white();
  });

  window->PollEvents();
  world.Step(1.0f / 60.0f);
  std::vector<Color32> pixels;
  ASSERT_TRUE(window->ReadPixels(pixels));
  const int w = window->drawableWidth(), h = window->drawableHeight();
  ASSERT_EQ(pixels.size(), size_t(w) * size_t(h));
  ASSERT_EQ(w, 540);
  auto at = [&](int x, int y) { return pixels[size_t(y) * size_t(w) + size_t(x)]; };
  EXPECT_EQ(at(270, 100), Color32(255, 0, 0, at(270, 100).a)) << "button centre";
  EXPECT_EQ(at(100, 100).r, 0) << "beside the button";
  // Some pixels of the label box are lit (glyph ink), and none outside it nearby.
  int lit = 0;
  for (int y = h - 80; y < h - 20; ++y)
    for (int x = 20; x < 320; ++x) lit += at(x, y).r > 128 ? 1 : 0;
  EXPECT_GT(lit, 200);
  int stray = 0;
  for (int y = h - 200; y < h - 120; ++y)
    for (int x = 20; x < 320; ++x) stray += at(x, y).r > 128 ? 1 : 0;
  EXPECT_EQ(stray, 0);
  window->SwapBuffers();
  window->Detach();
}

}  // namespace
}  // namespace engine::testing
