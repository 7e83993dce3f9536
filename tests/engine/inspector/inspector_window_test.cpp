// The inspector over a real (offscreen) window: F2 shows it docked over the frame, its controls
// select, edit, pick and hold the clock, and a press it takes never reaches the game while one
// elsewhere does.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/field_list.h"
#include "engine/core/world.h"
#include "engine/inspector/inspector.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"

namespace engine {
namespace {

constexpr int kWidth = 540, kHeight = 960;

// A component with fields of the kinds the inspector edits, listed by a lister of the test's own
// (the game installs its field registry's).
class Tuned final : public Behaviour {
 public:
  float speed = 2;
  bool on = false;
  Color tint{1, 0, 0, 1};
};

std::vector<FieldRef> TunedFields(Component& c) {
  auto* t = dynamic_cast<Tuned*>(&c);
  if (!t) return {};
  return {{"speed", typeid(float), &t->speed},
          {"on", typeid(bool), &t->on},
          {"tint", typeid(Color), &t->tint}};
}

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
  static void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = button;
      e.button.x = x;
      e.button.y = y;
    }
    Push(e);
  }
  // A click at a window point (origin top left): down in one frame, up in the next. Whether the
  // game saw the press.
  bool Click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    Mouse(SDL_MOUSEMOTION, x, y);
    Mouse(SDL_MOUSEBUTTONDOWN, x, y, button);
    Frame();
    const bool seen = world->input().pointerDown();
    Mouse(SDL_MOUSEBUTTONUP, x, y, button);
    Frame();
    return seen;
  }
  bool Click(Vector2 p, Uint8 button = SDL_BUTTON_LEFT) {
    return Click(int(p.x), int(p.y), button);
  }
  // The centre of one of the inspector's controls, as the last frame drew it.
  Vector2 At(std::string_view spot) {
    const Rect* r = inspector.Spot(spot);
    EXPECT_NE(r, nullptr) << spot;
    return r ? r->center() : Vector2(-1, -1);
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

TEST_F(InspectorWindowTest, F2ShowsItDockedOverTheFrameAndTheGameNeverSeesTheKey) {
  Frame();
  ASSERT_FALSE(inspector.visible());
  const Color32 before = PixelAt(60, kHeight - 60);
  const Color32 top = PixelAt(60, 60);
  Key(SDLK_F2, true);
  Frame();
  EXPECT_FALSE(world->input().keyDown("F2"));
  Key(SDLK_F2, false);
  Frame();
  EXPECT_TRUE(inspector.visible());
  ASSERT_EQ(inspector.windows().size(), 1u);  // the dock
  const Rect dock = inspector.windows()[0];
  // Along the bottom, the whole width, leaving well over half of the tall screen to the game.
  EXPECT_EQ(dock.xMin(), 0);
  EXPECT_EQ(dock.xMax(), kWidth);
  EXPECT_EQ(dock.yMax(), kHeight);
  EXPECT_GE(dock.yMin(), kHeight * 0.55f);
  EXPECT_FALSE(PixelAt(60, kHeight - 60) == before) << "the dock is drawn over the frame";
  EXPECT_TRUE(PixelAt(60, 60) == top) << "the game above the dock stays as it was";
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
  EXPECT_FALSE(Click(At("Colliders")));
  EXPECT_TRUE(inspector.drawColliders);
  EXPECT_FALSE(Click(At("Node:Player")));
  EXPECT_EQ(inspector.selected(), player);
  // Above the dock the game gets the press.
  EXPECT_TRUE(Click(kWidth / 2, 100));
  EXPECT_FALSE(world->input().pointerHeld());
  // Hidden, it takes nothing.
  const Vector2 colliders = At("Colliders");
  inspector.SetVisible(false);
  Frame();
  EXPECT_TRUE(Click(colliders));
}

// The selected object's registered fields are edited in place: a drag on a number, a click on a
// tick box, and the colour's swatch opens the picker, whose window takes presses too.
TEST_F(InspectorWindowTest, TheSelectedComponentsFieldsAreEditedInPlace) {
  SetFieldLister(&TunedFields);
  auto* tuned = player->AddComponent<Tuned>();
  inspector.Select(player);
  inspector.SetVisible(true);
  Frame();
  const Vector2 speed = At("Tuned.speed");
  Mouse(SDL_MOUSEMOTION, int(speed.x), int(speed.y));
  Mouse(SDL_MOUSEBUTTONDOWN, int(speed.x), int(speed.y));
  Frame();
  EXPECT_FALSE(world->input().pointerDown());
  for (int dx = 10; dx <= 100; dx += 10) {
    Mouse(SDL_MOUSEMOTION, int(speed.x) + dx, int(speed.y));
    Frame();
  }
  Mouse(SDL_MOUSEBUTTONUP, int(speed.x) + 100, int(speed.y));
  Frame();
  EXPECT_GT(tuned->speed, 2.5f) << "dragged to the right, the number grows";
  EXPECT_FALSE(world->input().pointerHeld());

  EXPECT_FALSE(Click(At("Tuned.on")));
  EXPECT_TRUE(tuned->on);

  EXPECT_FALSE(Click(At("Tuned.tint")));
  Frame();
  EXPECT_GE(inspector.windows().size(), 2u) << "the colour picker opened beside the dock";
  SetFieldLister(nullptr);
}

// A right click in the view selects the nearest drawn object under it, and the game never sees
// that press; "Pick" does the same for a left click.
TEST_F(InspectorWindowTest, AClickInTheViewPicksWhatIsUnderIt) {
  SceneObject* cam = world->CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<Camera>();
  auto cube = std::make_shared<Mesh>("Cube");
  cube->SetVertices({{-1, -1, -1},
                     {1, -1, -1},
                     {1, 1, -1},
                     {-1, 1, -1},
                     {-1, -1, 1},
                     {1, -1, 1},
                     {1, 1, 1},
                     {-1, 1, 1}});
  cube->SetTriangles({0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7});
  cube->RecalculateBounds();
  auto place = [&](const char* name, Vector3 at) {
    SceneObject* o = world->CreateObject(name);
    o->transform()->SetPosition(at);
    o->AddComponent<MeshFilter>()->SetSharedMesh(cube);
    o->AddComponent<MeshRenderer>();
    return o;
  };
  SceneObject* near = place("Near", {0, 1, 0});
  place("Far", {0, 1, 10});  // straight behind the near one
  SceneObject* side = place("Side", {3, 1, 0});
  inspector.SetVisible(true);
  Frame();
  auto windowPoint = [&](SceneObject* o) {
    const Vector3 s = cam->GetComponent<Camera>()->WorldToScreenPoint(o->transform()->position());
    return Vector2(s.x, float(kHeight) - s.y);
  };
  EXPECT_FALSE(Click(windowPoint(near), SDL_BUTTON_RIGHT));
  Frame();
  EXPECT_EQ(inspector.selected(), near);
  EXPECT_TRUE(Click(windowPoint(side)));  // a left click is the game's
  EXPECT_EQ(inspector.selected(), near);
  inspector.pickInView = true;
  EXPECT_FALSE(Click(windowPoint(side)));
  Frame();
  EXPECT_EQ(inspector.selected(), side);
  EXPECT_FALSE(world->input().pointerHeld());
}

// Pause holds the game's time (the frames still draw), Step lets one frame through, the speed
// scales it; the game's own time scale is left alone.
TEST_F(InspectorWindowTest, PauseStepAndSpeedHoldTheGamesClock) {
  inspector.SetVisible(true);
  Frame();
  EXPECT_FALSE(Click(At("Pause")));
  EXPECT_TRUE(world->time().held);
  const double t0 = world->time().time;
  Frame();
  Frame();
  EXPECT_EQ(world->time().time, t0);
  EXPECT_EQ(world->time().timeScale, 1);
  EXPECT_FALSE(Click(At("Step")));  // the frame after the press is the one step
  Frame();
  EXPECT_NEAR(world->time().time - t0, 1.0 / 60, 1e-6);
  Frame();
  EXPECT_NEAR(world->time().time - t0, 1.0 / 60, 1e-6);
  EXPECT_FALSE(Click(At("Pause")));  // now "Resume"
  EXPECT_FALSE(world->time().held);
  world->time().toolScale = 0.5f;
  const double t1 = world->time().time;
  Frame();
  EXPECT_NEAR(world->time().time - t1, 0.5 / 60, 1e-6);
}

}  // namespace
}  // namespace engine
