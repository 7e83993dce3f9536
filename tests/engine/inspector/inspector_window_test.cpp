// The inspector over a real (offscreen) window: F2 shows it, it draws over the frame, and a press
// it takes never reaches the game while one elsewhere does.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/inspector/inspector.h"
#include "engine/platform/window.h"
#include "engine/runtime/runtime.h"

namespace engine {
namespace {

constexpr int kWidth = 540, kHeight = 960;

class InspectorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.offscreen = true;
    window = Window::Create(options);
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
    world = std::make_unique<World>();
    world->SetEditor(true);
    InstallStandardSystems(*world);
    if (!window->Attach(*world)) GTEST_SKIP() << "the GL renderer cannot start here";
    player = world->CreateObject("Player");
    world->CreateObject("Ground");
    ASSERT_TRUE(window->SetOverlay(&inspector));
  }
  void TearDown() override {
    if (window) {
      window->SetOverlay(nullptr);
      window->Detach();
    }
    world.reset();
    window.reset();
  }

  // Like the game's loop: the window's events, the world's frame, the overlay over it.
  void Frame() {
    window->PollEvents();
    world->Step(1.0f / 60);
    window->DrawOverlay();
  }
  static void Push(SDL_Event e) { SDL_PushEvent(&e); }
  static void Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    Push(e);
  }
  static void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    Push(e);
  }
  // A click at a window point (origin top left): down in one frame, up in the next. Whether the
  // game saw the press.
  bool Click(int x, int y) {
    Mouse(SDL_MOUSEMOTION, x, y);
    Mouse(SDL_MOUSEBUTTONDOWN, x, y);
    Frame();
    const bool seen = world->input().pointerDown();
    Mouse(SDL_MOUSEBUTTONUP, x, y);
    Frame();
    return seen;
  }
  Color32 PixelAt(int x, int y) {  // window point, origin top left
    std::vector<Color32> pixels;
    EXPECT_TRUE(window->ReadPixels(pixels));
    return pixels[size_t(kHeight - 1 - y) * kWidth + size_t(x)];
  }

  std::unique_ptr<Window> window;
  std::unique_ptr<World> world;
  Inspector inspector;
  SceneObject* player = nullptr;
};

TEST_F(InspectorWindowTest, F2ShowsItOverTheFrameAndTheGameNeverSeesTheKey) {
  Frame();
  ASSERT_FALSE(inspector.visible());
  const Color32 before = PixelAt(60, 60);
  Key(SDLK_F2, true);
  Frame();
  EXPECT_FALSE(world->input().keyDown("F2"));
  Key(SDLK_F2, false);
  Frame();
  EXPECT_TRUE(inspector.visible());
  ASSERT_EQ(inspector.windows().size(), 3u);  // scene tree, object, frame times
  for (const Rect& r : inspector.windows()) {
    EXPECT_GE(r.xMin(), 0);
    EXPECT_LE(r.xMax(), kWidth);
    EXPECT_LE(r.yMax(), kHeight);
  }
  EXPECT_FALSE(PixelAt(60, 60) == before) << "the scene window is drawn over the frame";
  EXPECT_FALSE(inspector.frameTimes().millis().empty());

  Key(SDLK_F2, true);
  Frame();
  Key(SDLK_F2, false);
  Frame();
  EXPECT_FALSE(inspector.visible());
  EXPECT_TRUE(inspector.windows().empty());
}

TEST_F(InspectorWindowTest, PressesOnItStayWithItAndOthersReachTheGame) {
  inspector.SetVisible(true);
  Frame();
  ASSERT_FALSE(inspector.windows().empty());
  const Rect scene = inspector.windows()[0];
  // The collider switch is the first line of the scene window.
  EXPECT_FALSE(Click(int(scene.x) + 18, int(scene.y) + 39));
  EXPECT_TRUE(inspector.drawColliders);
  // The first row of the tree is the first root object: a click on its name selects it.
  EXPECT_FALSE(Click(int(scene.x) + 80, int(scene.y) + 87));
  EXPECT_EQ(inspector.selected(), player);
  // Beside the inspector's column the game gets the press.
  EXPECT_TRUE(Click(kWidth - 40, kHeight / 2));
  EXPECT_FALSE(world->input().pointerHeld());
  // Hidden, it takes nothing.
  inspector.SetVisible(false);
  Frame();
  EXPECT_TRUE(Click(int(scene.x) + 18, int(scene.y) + 39));
}

}  // namespace
}  // namespace engine
