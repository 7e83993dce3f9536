// demo_devtools: screenshots of the developer tools in the real game, run as in the editor: the
// settings panel with its colour picker, and the scene inspector during play with the crowd's
// object selected and the colliders and trigger volumes outlined.
//
//   demo_devtools --out DIR [--width W] [--height H] [--data-dir DIR]
//
// It renders offscreen at the fixed frame time of 1/60 s and writes DIR/settings.png and
// DIR/inspector.png. Saved values go to a scratch data folder unless --data-dir names one.

#include <iostream>
#include <memory>
#include <string>

#include "app/game_world.h"
#include "content/content.h"
#include "demos/common/shot_command.h"
#include "engine/inspector/inspector.h"
#include "engine/platform/window.h"
#include "game/crowd/a_crowd.h"
#include "game/crowd/player.h"
#include "game/devtools/game_settings.h"
#include "game/frame/game_controller.h"

namespace {

using crowdpull::demos::ShotArgs;

const char* const kUsage =
    "usage: demo_devtools --out DIR [--width W] [--height H] [--data-dir DIR]\n";

class Demo {
 public:
  bool Open(const ShotArgs& a) {
    world_ = crowdpull::app::NewGameWorld(
        {.dataDir = a.dataDir, .width = a.width, .height = a.height, .editor = true});
    engine::WindowOptions options;
    options.title = "crowdpull devtools";
    options.width = a.width;
    options.height = a.height;
    options.offscreen = true;
    std::string error;
    window_ = engine::Window::Create(options, &error);
    if (!window_ || !window_->Attach(*world_) || !window_->SetOverlay(&inspector_)) {
      std::cerr << "demo_devtools: cannot render offscreen: " << error << "\n";
      return false;
    }
    world_->LoadScene(crowdpull::content::kFirstScene);
    return true;
  }
  ~Demo() {
    if (window_) {
      window_->SetOverlay(nullptr);
      window_->Detach();
    }
    if (world_) world_->Quit();
    world_.reset();
    window_.reset();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      window_->PollEvents();
      world_->Step(1.0f / 60);
      window_->DrawOverlay();
    }
  }
  bool Shoot(const ShotArgs& a, const std::string& name) {
    const auto file = a.out / (name + ".png");
    if (!window_->SaveScreenshotPng(file)) return false;
    std::cout << file.string() << "\n";
    return true;
  }

  bool Run(const ShotArgs& a) {
    Frames(60);  // the start-up scene hands over to "Main"
    if (world_->activeSceneName() != "Main") {
      std::cerr << "demo_devtools: \"Main\" did not load\n";
      return false;
    }
    crowdpull::A::GS()->Show();
    Frames(2);
    if (!Shoot(a, "settings")) return false;
    crowdpull::A::GS()->Done();

    crowdpull::GameController::Instance()->Play();
    Frames(150);
    if (crowdpull::Player* player = crowdpull::A::Player()) inspector_.Select(player->go());
    inspector_.drawColliders = true;
    inspector_.SetVisible(true);
    Frames(3);
    return Shoot(a, "inspector");
  }

 private:
  engine::Inspector inspector_;  // outlives the window, which stops it
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::Window> window_;
};

}  // namespace

int main(int argc, char** argv) {
  return crowdpull::demos::RunShotCommand("demo_devtools", kUsage, false, argc, argv,
                                          [](const ShotArgs& args) {
                                            Demo demo;
                                            return demo.Open(args) && demo.Run(args) ? 0 : 1;
                                          });
}
