#pragma once
// CanvasController: the screens of the scene "Main". It shows the start menu when the scene
// starts, swaps it for the HUD when play begins, keeps the HUD's numbers, countdown and live
// leaderboard up to date, and after the end of a run waits the given time and replaces the HUD by
// the matching end panel. It also pauses and resumes the game, reloads the scene for a replay and
// carries the player's name between the name field, the saved data and the leaderboard.
//
// Every reference is optional: whatever is left empty (or was destroyed) is skipped.

#include <string>
#include <vector>

#include "engine/ui/input_field.h"
#include "game/Scripts/Main/enum.h"
#include "game/frame/singleton.h"
#include "game/ui/end_panels.h"
#include "game/ui/format_txt.h"
#include "game/ui/leader_board.h"
#include "game/ui/leader_board_data.h"
#include "game/ui/level_bar.h"

namespace crowdpull {

class CanvasController : public Singleton<CanvasController> {
 public:
  Ref<SceneObject> menu;  // start menu panel
  Ref<SceneObject> hud;   // in-play HUD panel
  Ref<crowdpull::GameOver> gameOverComplete;
  Ref<crowdpull::GameOver> gameOverUnCompleted;
  Ref<crowdpull::NewBest> newBest;
  Ref<crowdpull::LevelCompleted> levelCompleted;
  Ref<SceneObject> pause;           // pause panel
  Ref<crowdpull::HudTime> hudTime;  // countdown; only scenes with a time limit set it
  Ref<FormatTxt> hudKills;
  Ref<FormatTxt> hudScore;
  Ref<FormatTxt> hudBest;
  Ref<FormatTxt> hudDiamond;
  Ref<FormatTxt> hudCoin;
  Ref<FormatTxt> hudLife;
  Ref<LevelBar> hudLevelBar;
  Ref<LeaderBoard> hudLeaderBoard;
  GameState tmpGs = GameState::Starting;  // the state a pause interrupted
  Ref<InputField> playerNameInp;          // the name field found at start, or none
  float time = 0;                         // play seconds counted against the time limit

  // --- HUD ------------------------------------------------------------------------------------
  void HudScore(float score) { FtData(hudScore, score); }
  void HudBest(float best) { FtData(hudBest, best); }
  void HudCoin(int coin) { FtData(hudCoin, static_cast<float>(coin)); }
  void HudDiamond(int diamond) { FtData(hudDiamond, static_cast<float>(diamond)); }
  void HudKills(int kills) { FtData(hudKills, static_cast<float>(kills)); }
  void HudLife(int life) { FtData(hudLife, static_cast<float>(life)); }
  void HudTime(float time_);
  void HudLevelBar(int level = 1, float progressScore = 0, float progressBest = 0,
                   const std::string& progressText = {}, int stage = 1);
  void HudLeaderBoard(const std::vector<LeaderBoardData>& datas = {});
  void ShowHud();

  // --- End of a run (each after `time` seconds of game time) ---------------------------------
  void GameOver(float time_ = 0, float score = 0, float best = 0, int level = 1,
                const std::vector<LeaderBoardData>& datas = {}, bool isComplete = true);
  void NewBest(float time_ = 0, float score = 0, int level = 1,
               const std::vector<LeaderBoardData>& datas = {});
  void LevelCompleted(float time_ = 0, int level = 1,
                      const std::vector<LeaderBoardData>& datas = {});

  // --- Pause, resume, replay ------------------------------------------------------------------
  void Pause(float time_ = 0);
  void Resume(float time_ = 0);
  // Reloads "Main" after `time` seconds.
  void Replay(float time_ = 0);

  // --- Start menu -----------------------------------------------------------------------------
  // Start button: takes the name from the field, saves it, enters it and starts play.
  void Play();
  // Fills the name field "PlayerName" (when the scene has one) with the saved name.
  void ReadPlayerName();

  void FtData(const Ref<FormatTxt>& txt, float data);
  static void Show(const Ref<SceneObject>& object);
  static void Hide(const Ref<SceneObject>& object);
  template <class C>
  static void Show(const Ref<C>& component) {
    if (component) Show(Ref<SceneObject>(component->gameObject()));
  }
  template <class C>
  static void Hide(const Ref<C>& component) {
    if (component) Hide(Ref<SceneObject>(component->gameObject()));
  }

  void Start() override;
  void Update() override;

 private:
  Routine GameOverCor(float time_, float score, float best, int level,
                      std::vector<LeaderBoardData> datas, bool isComplete);
  Routine NewBestCor(float time_, float score, int level, std::vector<LeaderBoardData> datas);
  Routine LevelCompletedCor(float time_, int level, std::vector<LeaderBoardData> datas);
  Routine PauseCor(float time_);
  Routine ResumeCor(float time_);
  Routine ReplayCor(float time_);
};

}  // namespace crowdpull
