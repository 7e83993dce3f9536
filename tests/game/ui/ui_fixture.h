#pragma once
// A world for the screens: fresh data folder and settings (FrameTest), the standard systems, a
// 540 × 960 screen, and helpers to run frames, tap screen points and tap UI objects.

#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/game/frame/frame_fixture.h"

namespace crowdpull::testing {

class UiGameTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    world = std::make_unique<engine::World>();
    engine::InstallStandardSystems(*world);
    world->SetScreenSize(540, 960);
  }
  void TearDown() override {
    world.reset();
    FrameTest::TearDown();
  }

  void Frames(int n) { FrameTest::Frames(*world, n); }
  void Frame() { Frames(1); }
  // Loads "Main" and runs its first frame.
  void StartScene() {
    world->LoadScene("Main");
    Frame();
  }
  void Tap(engine::Vector2 p) {
    world->input().QueuePointer(engine::PointerAction::Down, p.x, p.y);
    Frame();
    world->input().QueuePointer(engine::PointerAction::Up, p.x, p.y);
    Frame();
  }
  // The screen point at the centre of a UI object (screen-space canvases: world = pixels).
  static engine::Vector2 CentreOf(engine::SceneObject* o) {
    auto corners = o->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  void TapOn(engine::SceneObject* o) { Tap(CentreOf(o)); }
  static std::string TextOf(engine::SceneObject* o) {
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "<no text>";
  }

  std::unique_ptr<engine::World> world;
};

}  // namespace crowdpull::testing
