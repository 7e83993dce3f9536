/*
 * Switches between menu, HUD, end panels and pause; each timed change is a coroutine that waits
 * first and touches the panels afterwards. Start sets the opening state, and Update feeds the HUD
 * only while IsPlaying() holds and ends the run when the countdown is used up. Pausing works
 * through two shared values, the time scale and GameController::State, with tmpGs holding the
 * state to return to.
 */
#include "game/ui/canvas_controller.h"

#include "engine/core/time.h"
#include "game/Scripts/Other/Extentions/extension_scene_object.h"
#include "game/frame/a.h"
#include "game/frame/extension_data.h"
#include "game/frame/extension_type_cast.h"
#include "game/frame/game_controller.h"

namespace crowdpull {

void CanvasController::Start() {
  Show(menu);
  Hide(hud);
  Hide(gameOverComplete);
  Hide(gameOverUnCompleted);
  Hide(newBest);
  Hide(levelCompleted);
  Hide(pause);
  ReadPlayerName();
}

void CanvasController::Update() {
  if (!IsPlaying()) return;
  if (hudLeaderBoard) HudLeaderBoard(LeaderBoardData::GetDatas());
  if (hudTime) {
    time += DT();
    // The clock runs only during play and only when hudTime is set: with a GameTime of 60 and 45.5
    // seconds played, 14.5 is shown.
    const float remaining = GameController::GameTime - time;
    if (remaining > 0) {
      HudTime(remaining);
    } else {
      // The last frame can overshoot the limit, so 0 is shown instead of a negative rest.
      HudTime(0);
      A::GC()->GameOver(true);
    }
  }
}

// --- HUD ------------------------------------------------------------------------------------

void CanvasController::HudTime(float time_) {
  if (hudTime) hudTime->Data(time_);
}

void CanvasController::HudLevelBar(int level, float progressScore, float progressBest,
                                   const std::string& progressText, int stage) {
  if (hudLevelBar) hudLevelBar->Data(level, progressScore, progressBest, progressText, stage);
}

void CanvasController::HudLeaderBoard(const std::vector<LeaderBoardData>& datas) {
  if (hudLeaderBoard) hudLeaderBoard->Data(datas);
}

void CanvasController::ShowHud() {
  Hide(menu);
  Show(hud);
}

// The single-number HUD setters in the header end here; counts arrive as float, which is exact for
// whole numbers up to 16,777,216.
void CanvasController::FtData(const Ref<FormatTxt>& txt, float data) {
  if (txt) txt->Data(data);
}

void CanvasController::Show(const Ref<SceneObject>& object) {
  // The qualifier is needed: inside the class the plain name finds the member functions and hides
  // the free one.
  if (object) crowdpull::Show(object.get());
}

void CanvasController::Hide(const Ref<SceneObject>& object) {
  if (object) crowdpull::Hide(object.get());
}

// --- End of a run -----------------------------------------------------------------------------

void CanvasController::GameOver(float time_, float score, float best, int level,
                                const std::vector<LeaderBoardData>& datas, bool isComplete) {
  StartCoroutine(GameOverCor(time_, score, best, level, datas, isComplete));
}

void CanvasController::NewBest(float time_, float score, int level,
                               const std::vector<LeaderBoardData>& datas) {
  StartCoroutine(NewBestCor(time_, score, level, datas));
}

void CanvasController::LevelCompleted(float time_, int level,
                                      const std::vector<LeaderBoardData>& datas) {
  StartCoroutine(LevelCompletedCor(time_, level, datas));
}

// The list is taken by value because the coroutine outlives the call: after the wait, a reference
// could point to a list the caller has already destroyed. The other end-of-run coroutines do the
// same.
Routine CanvasController::GameOverCor(float time_, float score, float best, int level,
                                      std::vector<LeaderBoardData> datas, bool isComplete) {
  co_await WaitForSeconds(time_);
  const Ref<crowdpull::GameOver>& panel = isComplete ? gameOverComplete : gameOverUnCompleted;
  // Checked before the HUD is hidden, so a missing panel leaves the HUD on screen.
  if (!panel) co_return;
  Hide(hud);
  Show(panel);
  panel->Data(score, best, level, datas);
}

Routine CanvasController::NewBestCor(float time_, float score, int level,
                                     std::vector<LeaderBoardData> datas) {
  co_await WaitForSeconds(time_);
  if (!newBest) co_return;
  Hide(hud);
  Show(newBest);
  newBest->Data(score, level, datas);
}

Routine CanvasController::LevelCompletedCor(float time_, int level,
                                            std::vector<LeaderBoardData> datas) {
  co_await WaitForSeconds(time_);
  if (!levelCompleted) co_return;
  Hide(hud);
  Show(levelCompleted);
  levelCompleted->Data(level, datas);
}

// --- Pause, resume, replay --------------------------------------------------------------------

void CanvasController::Pause(float time_) { StartCoroutine(PauseCor(time_)); }
void CanvasController::Resume(float time_) { StartCoroutine(ResumeCor(time_)); }
void CanvasController::Replay(float time_) { StartCoroutine(ReplayCor(time_)); }

Routine CanvasController::PauseCor(float time_) {
  co_await WaitForSeconds(time_);
  if (!pause) co_return;
  Show(pause);
  Time::SetTimeScale(0);
  // Saved before State is overwritten, since ResumeCor puts this value back.
  tmpGs = GameController::State;
  GameController::State = GameState::Pause;
}

Routine CanvasController::ResumeCor(float time_) {
  co_await WaitForSeconds(time_);
  if (!pause) co_return;
  Hide(pause);
  Time::SetTimeScale(1);
  GameController::State = tmpGs;
}

Routine CanvasController::ReplayCor(float time_) {
  co_await WaitForSeconds(time_);
  // PauseCor leaves the time scale at 0, so it is set back to 1 before the scene is loaded again.
  Time::SetTimeScale(1);
  World::Current().LoadScene("Main");
}

// --- Start menu -------------------------------------------------------------------------------

void CanvasController::ReadPlayerName() {
  SceneObject* field = SceneObject::Find("PlayerName");
  if (!field) return;
  playerNameInp = field->GetComponent<InputField>();
  if (!playerNameInp) return;
  GameController::PlayerName = ExtensionTypeCast::Str(Data::PlayerName);
  playerNameInp->SetText(GameController::PlayerName);
}

// Without a name field, PlayerName is used as it stands. The name is stored and given to the
// leaderboard before play starts.
void CanvasController::Play() {
  if (playerNameInp) GameController::PlayerName = playerNameInp->text();
  ExtensionData::Set(Data::PlayerName, GameController::PlayerName);
  LeaderBoardData::SetPlayerData(GameController::PlayerName);
  A::GC()->Play();
}

}  // namespace crowdpull
