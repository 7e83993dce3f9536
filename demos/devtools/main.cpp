// demo_devtools: screenshots of the developer tools in the real game, run as in the editor: the
// settings panel with its colour picker, the scene inspector during play with the crowd's object
// selected and the colliders and trigger volumes outlined, and in the hello example the
// inspector typing a new value into a field, its colour picker open on the light, and F1's
// settings panel.
//
//   demo_devtools --out DIR [--width W] [--height H] [--data-dir DIR]
//
// It renders offscreen at the fixed frame time of 1/60 s and writes DIR/settings.png,
// DIR/inspector.png, DIR/inspector_field.png, DIR/inspector_colour.png and DIR/hello_f1.png. Saved
// values go to a scratch data folder unless --data-dir names one.

#include <SDL2/SDL.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "app/game_world.h"
#include "content/content.h"
#include "demos/common/shot_command.h"
#include "engine/inspector/inspector.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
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
    if (!Shoot(a, "inspector")) return false;
    return RunHello(a);
  }

  // The inspector at work in the hello example: the pad picked in the view (a right click on
  // it), a new count typed into its Counter field, then the light's colour picker.
  bool RunHello(const ShotArgs& a) {
    inspector_.drawColliders = false;
    world_->LoadScene("Hello");
    Frames(3);
    const engine::Vector3 pad = OnScreen("Pad");
    Click(pad.x, float(a.height) - pad.y, SDL_BUTTON_RIGHT);
    inspector_.RevealField("Counter.count");
    Frames(2);  // scrolled there, then drawn where it came to rest
    const engine::Rect* count = inspector_.Spot("Counter.count");
    if (!inspector_.selected() || !count) {
      std::cerr << "demo_devtools: the pad was not picked in the hello example\n";
      return false;
    }
    const engine::Vector2 at = count->center();
    Click(at.x, at.y);  // a double click types into the value
    Click(at.x, at.y);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "12");
    SDL_PushEvent(&text);
    Frames(2);
    if (!Shoot(a, "inspector_field")) return false;
    Key(SDLK_RETURN);

    for (engine::SceneObject* o : world_->roots())
      if (o->name() == "Directional Light") inspector_.Select(o);
    inspector_.RevealField("Light.color");
    Frames(3);
    if (const engine::Rect* colour = inspector_.Spot("Light.color"))
      Click(colour->center().x, colour->center().y);
    Frames(2);
    if (!Shoot(a, "inspector_colour")) return false;
    inspector_.SetVisible(false);
    world_->input().QueueKey("F1", engine::KeyAction::Down);
    Frames(2);
    world_->input().QueueKey("F1", engine::KeyAction::Up);
    Frames(2);
    return Shoot(a, "hello_f1");
  }

  // A root object's centre on the screen (pixels, origin bottom left).
  engine::Vector3 OnScreen(const char* name) {
    for (engine::SceneObject* o : world_->roots())
      if (o->name() == name)
        for (engine::Camera* cam : world_->FindObjectsOfType<engine::Camera>())
          return cam->WorldToScreenPoint(o->transform()->position());
    return {};
  }
  // A click at a window point (origin top left): down in one frame, up in the next.
  void Click(float x, float y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = int(x);
    e.motion.y = int(y);
    SDL_PushEvent(&e);
    for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
      SDL_Event b{};
      b.type = type;
      b.button.button = button;
      b.button.x = int(x);
      b.button.y = int(y);
      SDL_PushEvent(&b);
      Frames(1);
    }
  }
  void Key(SDL_Keycode key) {
    for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
      SDL_Event e{};
      e.type = type;
      e.key.keysym.sym = key;
      e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
      SDL_PushEvent(&e);
      Frames(1);
    }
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
