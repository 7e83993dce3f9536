/*
 * Drives a run from scene load to its end through the static State: Start sets Starting, Play sets
 * Playing, and GameOver or LevelCompleted leaves it. Score and Level pass between scene loads
 * through the saved values, which Start reads and the two endings write. RunHooks components get
 * their call before the analytics event of the same moment, so what they change in the score is
 * what gets sent and stored. Showing screens and the HUD is left to the canvas controller.
 */
#include "game/frame/game_controller.h"

#include <limits>

#include "engine/core/time.h"
#include "engine/services/analytics.h"
#include "engine/storage/player_prefs.h"
#include "game/Scripts/Other/Editor/io.h"
#include "game/frame/a.h"
#include "game/frame/extension_data.h"
#include "game/frame/extension_type_cast.h"
#include "game/frame/run_events.h"
#include "game/frame/run_hooks.h"
#include "game/sound/sfx.h"
#include "game/ui/canvas_controller.h"

namespace crowdpull {
namespace {

using TC = ExtensionTypeCast;

// The fields the settings panel reaches by the names of the saved keys.
const bool kFieldsRegistered = [] {
  FieldRegistry::AddStatic<GameController>("Score", &GameController::Score);
  FieldRegistry::AddStatic<GameController>("Level", &GameController::Level);
  FieldRegistry::AddStatic<GameController>("Diamond", &GameController::Diamond);
  FieldRegistry::AddStatic<GameController>("Coin", &GameController::Coin);
  FieldRegistry::AddStatic<GameController>("PlayerName", &GameController::PlayerName);
  FieldRegistry::AddStatic<GameController>("IsVibration", &GameController::IsVibration);
  FieldRegistry::AddStatic<GameController>("PlayerSkinIdx", &GameController::PlayerSkinIdx);
  FieldRegistry::AddStatic<GameController>("DevColor", &GameController::DevColor);
  FieldRegistry::AddStatic<GameController>("DevVector", &GameController::DevVector);
  FieldRegistry::AddStatic<GameController>("Kills", &GameController::Kills);
  FieldRegistry::AddStatic<GameController>("Life", &GameController::Life);
  FieldRegistry::AddStatic<GameController>("GameTime", &GameController::GameTime);
  // From here on the fields belong to an object, so a caller must supply a controller to reach
  // them. Name lookup is case-sensitive, which keeps gameTime apart from the static GameTime
  // above.
  FieldRegistry::Add<GameController>("gameTime", &GameController::gameTime);
  FieldRegistry::Add<GameController>("gameOverWaitTime", &GameController::gameOverWaitTime);
  FieldRegistry::Add<GameController>("levelCompletedWaitTime",
                                     &GameController::levelCompletedWaitTime);
  return true;
}();

Color Rgb(unsigned hex) {
  // The casts keep only the low eight bits, so no masking is needed: 0xE91E63 gives 233, 30, 99.
  return Color32(uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex), 255);
}

}  // namespace

const std::map<Data, SavedValue>& GameController::Datas() {
  (void)kFieldsRegistered;
  // The type of each literal matters: 0.0f makes Score and Best floats, read with TC::F, while a
  // plain 0 or 1 makes an int, read with TC::I.
  static const std::map<Data, SavedValue> table{
      {Data::IsWin, true},
      {Data::Score, 0.0f},
      {Data::Best, 0.0f},
      {Data::Level, 1},
      {Data::Diamond, 0},
      {Data::Coin, 0},
      {Data::PlayerName, std::string("Player")},
      {Data::IsVibration, true},
      {Data::PlayerSkinIdx, 0},
      {Data::LevelIdx, -1},
      {Data::DevColor, Color(0.129f, 0.588f, 0.953f, 1)},
      {Data::DevVector, Vector3(0, 1, 0)},
  };
  return table;
}

std::vector<Color> GameController::DefaultBotCols() {
  std::vector<Color> cols;
  for (unsigned hex : {0xE91E63u, 0x9C27B0u, 0x673AB7u, 0x3F51B5u, 0x2196F3u, 0x03A9F4u, 0x00BCD4u,
                       0x009688u, 0x4CAF50u, 0x8BC34Au, 0xCDDC39u, 0xFFEB3Bu, 0xFFC107u, 0xFF9800u,
                       0xFF5722u, 0x795548u, 0x9E9E9Eu, 0x607D8Bu})
    cols.push_back(Rgb(hex));
  return cols;
}

// Read from the store on each call, with no static mirror, so a value just written by GameOver
// shows at once.
float GameController::Best() { return TC::F(Data::Best); }
bool GameController::IsWin() { return TC::B(Data::IsWin); }

void GameController::Awake() {
  Time::SetTargetFrameRate(60);
  // Inside the editor the project tooling keeps the project in shape; a built game does nothing
  // more.
  if (World::Current().isEditor()) IO::Upkeep();
}

void GameController::Start() {
  State = GameState::Starting;
  GameTime = gameTime;
  // Continues the score of the last completed level; after GameOver or a quit the saved score is
  // 0.
  Score = TC::F(Data::Score);
  Coin = TC::I(Data::Coin);
  Diamond = TC::I(Data::Diamond);
  Level = TC::I(Data::Level);
  IsVibration = TC::B(Data::IsVibration);
  PlayerSkinIdx = TC::I(Data::PlayerSkinIdx);
  // Kills and Life have no saved key, and as statics they would otherwise keep the last run's
  // values.
  Kills = 0;
  Life = 1;

  CanvasController* cc = A::CC();
  cc->HudScore(Score);
  cc->HudBest(Best());
  cc->HudCoin(Coin);
  cc->HudDiamond(Diamond);
  cc->HudKills(Kills);
  cc->HudLife(Life);
  cc->HudLevelBar(Level, 0, 0, std::string(), 1);

  // The game's part of the scene start (the crowd game builds its level).
  for (RunHooks* hooks : FindObjectsOfType<RunHooks>()) hooks->OnSceneStart();

  OnGameStarted();
}

void GameController::Update() {
  // A tap on a control (the name field, a button) belongs to the control, not to the game.
  const bool tap = IsDown() && PointerForGame();
  if (IsStarting() && !isStartButton && tap) Play();
  if (IsPause() && !isPauseButton && tap) A::CC()->Resume(0);
}

void GameController::OnApplicationQuit() {
  Time::SetTimeScale(1);
  // Ends the score carried from level to level, so the next launch begins at 0. The saved Level
  // and Best stay.
  ExtensionData::Set(Data::Score, 0.0f);
}

void GameController::Play() {
  // Set before the hooks run, so code called from OnPlay already finds IsPlaying() true.
  State = GameState::Playing;
  for (RunHooks* hooks : FindObjectsOfType<RunHooks>()) hooks->OnPlay();
  A::CC()->ShowHud();
  OnPlayStarted();
}

void GameController::GameOver(bool isComplete) {
  GameOver(isComplete, LeaderBoardData::GetDatas());
}

// isComplete only reaches the game-over screen. The run counts as lost either way: IsWin is stored
// as false and the completed flag in the report is false.
void GameController::GameOver(bool isComplete, const std::vector<LeaderBoardData>& datas) {
  if (!IsPlaying()) return;
  PlaySfx(Sfx::Sting);
  // State is still Playing here, so a hook must not end the run itself: the check above would let
  // the nested call through.
  for (RunHooks* hooks : FindObjectsOfType<RunHooks>()) hooks->OnRunEnding(false);
  OnGameFinished(false);
  LeaderBoardData::RemoveNames();
  State = GameState::GameOver;
  ExtensionData::Set(Data::IsWin, false);
  // Only the saved score is cleared. The static Score must keep its value for the report, the
  // comparison with Best and the screen below.
  ExtensionData::Set(Data::Score, 0.0f);
  ReportRun(false);
  // An equal score is no new best. With Best 50 and Score 60, 60 is stored; if isNewBest is off,
  // the ordinary screen below then shows 60 for both.
  if (Best() < Score) {
    ExtensionData::Set(Data::Best, Score);
    if (isNewBest) {
      A::CC()->NewBest(gameOverWaitTime, Score, Level, datas);
      return;
    }
  }
  A::CC()->GameOver(gameOverWaitTime, Score, Best(), Level, datas, isComplete);
}

void GameController::LevelCompleted() { LevelCompleted(LeaderBoardData::GetDatas()); }

void GameController::LevelCompleted(const std::vector<LeaderBoardData>& datas) {
  if (!IsPlaying()) return;
  PlaySfx(Sfx::Cheer);
  for (RunHooks* hooks : FindObjectsOfType<RunHooks>()) hooks->OnRunEnding(true);
  OnGameFinished(true);
  State = GameState::LevelCompleted;
  ExtensionData::Set(Data::IsWin, true);
  ExtensionData::Set(Data::Score, Score);
  // Only the saved level moves on. After level 4 the store holds 5, while the report and the
  // screen still say 4; Start loads the 5.
  ExtensionData::Set(Data::Level, NextLevel(Level));
  ReportRun(true);
  A::CC()->LevelCompleted(levelCompletedWaitTime, Level, datas);
}

void GameController::ReportRun(bool completed) {
  RunResult result;
  result.level = Level;
  result.completed = completed;
  result.score = static_cast<int>(Score);
  // Hooks share one result and may change it in turn, so the listener must be told after the last
  // of them. Figures no hook fills in stay 0.
  for (RunHooks* hooks : FindObjectsOfType<RunHooks>()) hooks->OnRunReport(result);
  RunEvents::Finished(result);
}

int GameController::NextLevel(int level) {
  // Tested before adding, because signed overflow is undefined in C++ and could not be detected
  // afterwards.
  if (level < std::numeric_limits<int>::max()) return level + 1;
  Debug::LogWarning("Level " + std::to_string(level) +
                    " is the last level a count can reach; it stays");
  return level;
}

std::string GameController::ProgressionName(int level) {
  char buf[32];
  // Pads but does not cut: 7 gives level_007 and 1234 gives level_1234. The longest int needs 18
  // bytes with the terminator, so the buffer is large enough.
  std::snprintf(buf, sizeof buf, "level_%03d", level);
  return buf;
}

void GameController::OnGameStarted() {
  // The stored flag limits the level 0 pair to one sending for as long as the settings are kept,
  // not one per scene load.
  if (PlayerPrefs::GetInt("LevelZero", 0) != 0) return;
  PlayerPrefs::SetInt("LevelZero", 1);
  Analytics::AddProgressionEvent(ProgressionStatus::Start, ProgressionName(0));
  Analytics::AddProgressionEvent(ProgressionStatus::Complete, ProgressionName(0));
}

void GameController::OnPlayStarted() {
  // OnGameFinished builds its name from Level again, so Level must not change during a run or the
  // two events will not match.
  Analytics::AddProgressionEvent(ProgressionStatus::Start, ProgressionName(Level));
}

void GameController::OnGameFinished(bool isLevelComplete) {
  Analytics::AddProgressionEvent(
      isLevelComplete ? ProgressionStatus::Complete : ProgressionStatus::Fail,
      ProgressionName(Level), static_cast<int>(Score));
}

}  // namespace crowdpull
