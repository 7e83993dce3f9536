#pragma once
// GameController: the spine of the scene "Main". It owns the game state, the per-run counters
// (static, so they survive the reload that starts every run) and the game-wide settings; it starts
// the scene, starts play on a tap and ends a run once, storing progress and reporting it.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/Main/enum.h"
#include "game/frame/data.h"
#include "game/frame/field.h"
#include "game/frame/singleton.h"
#include "game/frame/var_time.h"
#include "game/ui/leader_board_data.h"

namespace crowdpull {

class GameController : public Singleton<GameController> {
 public:
  // --- Run counters and saved-value mirrors (process-wide) -------------------------------------
  static inline GameState State = GameState::Starting;
  static inline float Score = 0;     // loaded from the saved Score at scene start
  static inline float GameTime = 0;  // time limit of a run, copied from gameTime
  static inline int Level = 1;       // 1-based; loaded from the saved Level
  static inline int Diamond = 0;
  static inline int Coin = 0;
  static inline int Kills = 0;  // 0 at scene start
  static inline int Life = 1;   // 1 at scene start
  static inline int PlayerSkinIdx = 0;
  static inline std::string PlayerName = "Player";  // set by the start screen
  static inline bool IsVibration = true;
  // Kept for the developer settings panel's colour and vector rows; nothing else reads them.
  static inline Color DevColor{0.129f, 0.588f, 0.953f, 1};
  static inline Vector3 DevVector{0, 1, 0};
  // The saved keys and their defaults; the kind of a key is the kind of its default.
  static const std::map<Data, SavedValue>& Datas();

  static float Best();  // the saved Best
  static bool IsWin();  // the saved IsWin

  // --- Settings (scene data) -------------------------------------------------------------------
  bool isStartButton = false;        // a tap does not start play; only the start button does
  bool isNewBest = true;             // a new best shows the new-best screen instead of game over
  bool isPauseButton = false;        // a tap does not end a pause; only the resume button does
  float gameTime = 120;              // seconds, time limit of a run
  float gameOverWaitTime = 0;        // seconds before the game-over or new-best screen
  float levelCompletedWaitTime = 0;  // seconds before the level-completed screen
  bool isLbhBgColConst = true;       // HUD leaderboard: constant row colours by role
  Color LbhPlayerCol{1, 1, 1, 100 / 255.0f};
  Color LbhBotCol{0, 0, 0, 100 / 255.0f};
  bool isLbgNameUseCol = true;  // end-screen leaderboards: names in the entry's colour
  Color LbgPlayerCol{1, 1, 1, 100 / 255.0f};
  Color LbgBotCol{0, 0, 0, 0};
  int showFollowLive = 3;  // remaining characters from which off-screen markers show
  FollowType followType = FollowType::None;
  bool isNameUppercase = false;
  Color playerCol{244 / 255.0f, 67 / 255.0f, 54 / 255.0f, 1};
  std::vector<Color> botCols = DefaultBotCols();
  // Project settings, not read by the game itself.
  std::string companyName = "Tamberlic";
  std::string companyWebSite = "https://tamberlic.example";
  std::string productName = "Game Name";
  std::string version = "1.0";
  std::string screenshotName;

  static std::vector<Color> DefaultBotCols();

  // --- Engine callbacks ------------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;

  // --- Run -------------------------------------------------------------------------------------
  // Enters Playing (from any state: the start button may call it at any time).
  void Play();
  void GameOver(bool isComplete = true);
  void GameOver(bool isComplete, const std::vector<LeaderBoardData>& datas);
  void LevelCompleted();
  void LevelCompleted(const std::vector<LeaderBoardData>& datas);

  // Debounced delayed assignment: obj's VarTime<T> field `name` gets `value` about `time`
  // seconds after the last of several calls on it. An unknown field is reported in the log.
  template <class C, class T>
  void VarTimeSet(C* obj, std::string_view name, T value, float time);

  // Progression hooks: analytics events of the run.
  void OnGameStarted();
  void OnPlayStarted();
  void OnGameFinished(bool isLevelComplete = true);

  // "level_" and the level with at least three digits.
  static std::string ProgressionName(int level);
  // The level after `level`; a stored level at the top of the int range stays (with a log line)
  // instead of wrapping round to a negative one.
  static int NextLevel(int level);

 private:
  template <class C, class T>
  static Routine VarTimeRoutine(const FieldInfo* field, C* obj, Ref<Object> life, T value,
                                float time);
  void ReportRun(bool completed);
};

// --- Template definitions
// -------------------------------------------------------------------------

template <class C, class T>
void GameController::VarTimeSet(C* obj, std::string_view name, T value, float time) {
  const FieldInfo* field = FieldRegistry::Find(typeid(C), name);
  if (!field || !field->Is<VarTime<T>>()) {
    Debug::LogError("VarTimeSet: " + ShortTypeName(typeid(C)) + " has no VarTime field '" +
                    std::string(name) + "' of that value type");
    return;
  }
  Ref<Object> life;
  if constexpr (std::is_base_of_v<Object, C>) life = obj;
  StartCoroutine(VarTimeRoutine<C, T>(field, obj, life, std::move(value), time));
}

template <class C, class T>
Routine GameController::VarTimeRoutine(const FieldInfo* field, C* obj, Ref<Object> life, T value,
                                       float time) {
  const bool watched = static_cast<bool>(life);
  auto current = [&]() -> VarTime<T>* {
    if (watched && !life) return nullptr;  // the owner of the field is gone
    return field->Ptr<VarTime<T>>(obj);
  };
  if (VarTime<T>* f = current()) *f = VarTime<T>(f->value, Time::time());  // pending
  co_await WaitForSeconds(time + 0.001f);
  VarTime<T>* f = current();
  if (f && Time::time() >= f->time + time) *f = VarTime<T>(std::move(value), Time::time());
}

template <class T>
template <class C>
void VarTime<T>::Set(C* obj, std::string_view name, T v, float t) const {
  GameController::Instance()->VarTimeSet(obj, name, std::move(v), t);
}

}  // namespace crowdpull
