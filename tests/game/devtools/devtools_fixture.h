#pragma once
// A world with a screen-space canvas (one unit per pixel at 540 × 960) for the settings panel
// and the colour picker, fresh settings around each test, a log recorder and pointer helpers.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/game/frame/frame_fixture.h"
#include "tests/support/input_script.h"

namespace crowdpull::testing {

class DevtoolsTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    world = std::make_unique<engine::World>();
    engine::InstallStandardSystems(*world);
    world->SetScreenSize(540, 960);
    canvas = world->CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    logId = engine::Debug::AddListener(
        [this](engine::LogType type, const std::string& message, const std::string&) {
          if (type != engine::LogType::Log) warnings.push_back(message);
        });
  }
  void TearDown() override {
    engine::Debug::RemoveListener(logId);
    world.reset();
    FrameTest::TearDown();
  }

  // A UI object under `parent` (the canvas when null) at `pos` (its lower-left corner) of `size`.
  engine::SceneObject* Ui(const std::string& name, engine::SceneObject* parent = nullptr,
                          engine::Vector2 pos = {}, engine::Vector2 size = {100, 40}) {
    engine::SceneObject* o = world->CreateObject(name, (parent ? parent : canvas)->transform());
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return o;
  }

  void Frame() { FrameTest::Frames(*world, 1); }
  bool Warned(const std::string& part) const {
    for (const std::string& w : warnings)
      if (w.find(part) != std::string::npos) return true;
    return false;
  }

  std::unique_ptr<engine::World> world;
  engine::SceneObject* canvas = nullptr;
  std::vector<std::string> warnings;
  int logId = 0;
};

}  // namespace crowdpull::testing
