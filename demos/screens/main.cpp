// demo_screens: a screenshot tour of every screen of the game, reached through the game's own
// operations in the real scenes: the start menu, the HUD in play (and during a rope fight), the
// pause panel (with sound on and off), both game-over panels, the new-best panel and the
// level-completed panel.
//
//   demo_screens --out DIR [--width W] [--height H] [--data-dir DIR]
//
// It renders offscreen at the fixed frame time of 1/60 s, waits out each panel's delay and
// writes DIR/<screen>.png. Saved values go to a scratch data folder (removed at the end) unless
// --data-dir names one, so the player's own progress is never touched.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "demos/common/shot_command.h"
#include "demos/screens/shooter.h"
#include "game/crowd/a_crowd.h"
#include "game/crowd/player.h"
#include "game/frame/game_controller.h"
#include "game/sound/sound_setting.h"
#include "game/ui/canvas_controller.h"
#include "game/ui/sound_toggle.h"

namespace fs = std::filesystem;
namespace A = crowdpull::A;
using crowdpull::GameController;
using crowdpull::GameState;
using crowdpull::demos::Shooter;

namespace {

using crowdpull::demos::ShotArgs;

const char* const kUsage =
    "usage: demo_screens --out DIR [--width W] [--height H] [--data-dir DIR]\n";

bool On(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
template <class C>
bool On(const engine::Ref<C>& c) {
  return c && c->gameObject()->activeInHierarchy();
}

// The tour. Each step names what it waits for, so a screen that never comes up says which.
class Tour {
 public:
  Tour(Shooter& s, fs::path out) : s_(s), out_(std::move(out)) {}

  bool Run() {
    return Reach(
               "the start menu", [&] { return InMain() && On(A::CC()->menu); }, 600) &&
           Settle(45) && Shoot("menu") && StartRun() && Settle(120) && Shoot("hud") && Pause() &&
           Shoot("pause") && SoundOff() && Shoot("pause_sound_off") && SoundOn() && Resume() &&
           NewRun() && Fight() && Shoot("hud_fight") &&
           End(
               "game_over_uncompleted",
               [] {
                 // The fight's points must not make this a new best.
                 GameController::Score = std::min(GameController::Score, GameController::Best());
                 A::GameOver(false);
               },
               [] { return On(A::CC()->gameOverUnCompleted); }) &&
           NewRun() &&
           End(
               "game_over_complete", [] { A::GameOver(true); },
               [] { return On(A::CC()->gameOverComplete); }) &&
           NewRun() &&
           End(
               "new_best",
               [] {
                 GameController::Score = GameController::Best() + 120;
                 A::GameOver(true);
               },
               [] { return On(A::CC()->newBest); }) &&
           NewRun() &&
           End(
               "level_completed", [] { A::LevelCompleted(); },
               [] { return On(A::CC()->levelCompleted); }, 20);
  }

 private:
  bool InMain() { return s_.world().activeSceneName() == "Main"; }

  bool Reach(const char* what, const std::function<bool()>& done, int limit) {
    if (s_.RunUntil(done, limit)) return true;
    std::cerr << "demo_screens: " << what << " did not come up within " << limit << " frames\n";
    return false;
  }
  bool Settle(int frames) {
    s_.Frames(frames);
    return true;
  }
  bool Shoot(const std::string& name) { return s_.Shoot(out_, name); }

  // A tap on the open track beside the menu's controls starts the run.
  bool StartRun() {
    s_.Tap({s_.width() * 0.1f, s_.height() * 0.5f});
    if (GameController::State == GameState::Playing) return true;
    std::cerr << "demo_screens: a tap on the start menu did not start the run\n";
    return false;
  }
  bool Pause() {
    A::CC()->Pause(0);
    s_.Frames(2);
    if (GameController::State == GameState::Pause) return true;
    std::cerr << "demo_screens: the game did not pause\n";
    return false;
  }
  // The sound switch beside the resume button, pressed as the player would.
  bool SoundOff() { return PressSoundSwitch(false); }
  bool SoundOn() { return PressSoundSwitch(true); }
  bool PressSoundSwitch(bool on) {
    auto* toggle = s_.world().FindObjectOfType<crowdpull::SoundToggle>();
    if (toggle) toggle->Toggle();
    s_.Frames(2);
    if (toggle && crowdpull::sound::IsOn() == on) return true;
    std::cerr << "demo_screens: the pause panel's sound switch did not switch\n";
    return false;
  }
  bool Resume() {
    A::CC()->Resume(0);
    s_.Frames(2);
    return true;
  }
  // Ends the run with `end`, waits for its panel, lets it settle `settle` frames and shoots it.
  bool End(const std::string& name, const std::function<void()>& end,
           const std::function<bool()>& shown, int settle = 45) {
    end();
    return Reach(name.c_str(), shown, 600) && Settle(settle) && Shoot(name);
  }
  // A fresh run of "Main", a second into play.
  bool NewRun() {
    const long loads = s_.world().sceneLoadCount();
    A::Replay(0);
    return Reach(
               "the replayed start menu",
               [&] { return s_.world().sceneLoadCount() > loads && On(A::CC()->menu); }, 600) &&
           Settle(10) && StartRun() && Settle(60);
  }
  // The built-in player runs to the second rope fight (a bigger group, which the fight's view
  // shows near the top corner); the shot comes once the meter swings.
  bool Fight() {
    crowdpull::app::Autoplay player(7);
    auto drive = [&](engine::World& w) { player.BeforeFrame(w, w.input()); };
    auto meter = [] {
      const crowdpull::Player* p = A::Player();
      return p && p->isFighting && p->tapManager && p->tapManager->activeInHierarchy();
    };
    auto between = [] {
      const crowdpull::Player* p = A::Player();
      return p && !p->isFighting;
    };
    if (!s_.DriveUntil(drive, meter, 3600) || !s_.DriveUntil(drive, between, 3600) ||
        !s_.DriveUntil(drive, meter, 3600) || GameController::State != GameState::Playing) {
      std::cerr << "demo_screens: the crowd did not reach its second fight\n";
      return false;
    }
    s_.DriveUntil(
        drive, [] { return false; }, 90);
    // Let go of whatever the player held, as a hand leaving the screen would.
    s_.world().input().QueuePointer(engine::PointerAction::Up, 0, 0);
    s_.Frames(1);
    return true;
  }

  Shooter& s_;
  fs::path out_;
};

}  // namespace

int main(int argc, char** argv) {
  return crowdpull::demos::RunShotCommand(
      "demo_screens", kUsage, false, argc, argv, [](const ShotArgs& args) {
        Shooter shooter;
        std::string error;
        if (!shooter.Open(args.width, args.height, args.dataDir, error)) {
          std::cerr << "demo_screens: cannot render offscreen: " << error << "\n";
          return 1;
        }
        return Tour(shooter, args.out).Run() ? 0 : 1;
      });
}
