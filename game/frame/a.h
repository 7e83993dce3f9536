#pragma once
// A: static access to the game. Short-cuts to the unique managers, the end-of-run calls, and small
// general helpers (placeholder text, time text, nearest-element search, shuffling, vibration), and
// the road and texture-level builders.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "game/Scripts/Main/enum_names.h"
#include "game/frame/extension_type_cast.h"
#include "game/frame/field.h"
#include "game/frame/mb.h"
#include "game/frame/near.h"
#include "game/frame/text_form.h"
#include "game/math/road.h"
#include "game/math/tex_level.h"
#include "game/ui/leader_board_data.h"

namespace engine {
class Camera;
class Sprite;
class Template;
class Texture2D;
}  // namespace engine

namespace crowdpull {

class GameController;
class CanvasController;
class CameraController;
class GameSettings;
class LevelSpawner;
class BotSpawner;
class EnvSpawner;
class Player;
class Character;

// The road and texture-level operations (RoadCreateDatas, TexGetTiles, …) come from ARoad and
// ATex.
class A : public ARoad, public ATex {
 public:
  // --- Shared waits: `co_await A::Wfs1;` ----------------------------------------------------
  static inline const WaitForSeconds Wfs01{0.1f};
  static inline const WaitForSeconds Wfs02{0.2f};
  static inline const WaitForSeconds Wfs05{0.25f};  // 0.25 s, as the game has always had it
  static inline const WaitForSeconds Wfs025{0.5f};  // 0.5 s
  static inline const WaitForSeconds Wfs1{1.0f};

  // The bot-name table: 200 words alternating given names and surnames.
  static const std::vector<std::string>& Names();

  // --- State, input and time (as MB) -----------------------------------------------------------
  static bool IsStarting() { return MB::IsStarting(); }
  static bool IsPlaying() { return MB::IsPlaying(); }
  static bool IsPause() { return MB::IsPause(); }
  static bool IsLevelCompleted() { return MB::IsLevelCompleted(); }
  static bool IsGameOver() { return MB::IsGameOver(); }
  static bool IsSettings() { return MB::IsSettings(); }
  static bool IsShifting() { return MB::IsShifting(); }
  static bool IsClick() { return MB::IsClick(); }
  static bool IsDown() { return MB::IsDown(); }
  static bool IsUp() { return MB::IsUp(); }
  static Vector3 MP() { return MB::MP(); }
  static float DT() { return MB::DT(); }

  // The physics gravity vector (read and write).
  static Vector3 G();
  static void G(const Vector3& gravity);

  // --- Managers --------------------------------------------------------------------------------
  static GameController* GC();
  static CanvasController* CC();
  static CameraController* CM();
  static GameSettings* GS();
  static LevelSpawner* LS();
  static BotSpawner* BS();
  static EnvSpawner* ES();
  // The player's crowd: the first active one in the scene, looked up once and kept while it
  // lives; nullptr when the scene has none.
  static crowdpull::Player* Player();
  // The scene's main camera, or nullptr.
  static Camera* Cam();
  static crowdpull::FollowType FollowType();
  static std::vector<Ref<Character>>& Characters();

  // --- End of a run ----------------------------------------------------------------------------
  static void GameOver(bool isComplete = true);
  static void GameOver(bool isComplete, const std::vector<LeaderBoardData>& datas);
  static void LevelCompleted();
  static void LevelCompleted(const std::vector<LeaderBoardData>& datas);
  // Reloads "Main" after `time` seconds (through the canvas controller).
  static void Replay(float time = 0);
  // Editor-time asset loading: nothing in the game.
  static const Template* LoadAsset(std::string_view path);

  // --- Text ------------------------------------------------------------------------------------
  // Placeholder replacement; keyDatas are (key, value) pairs. One pair: replace the key, or
  // append the value when the key does not occur. Fewer than two texts: unchanged. More: every
  // pair replaced in order, absent keys skipped, a trailing odd text ignored.
  static std::string Format(std::string_view format, const std::vector<std::string>& keyDatas);
  template <class... Args>
  static std::string Format(std::string_view format, const Args&... keyDatas) {
    return Format(format, std::vector<std::string>{ExtensionTypeCast::ElementText(keyDatas)...});
  }
  // Whole seconds as mm:ss (hours dropped).
  static std::string TimeStr(float time);

  // --- Layout and sprites ----------------------------------------------------------------------
  // Offset of the first of n items laid out one unit apart around 0.
  static float Start(int n) { return (1 - n) * 0.5f; }
  static Vector4 SprBorder(float l, float r, float t, float b) { return {l, b, r, t}; }
  static std::shared_ptr<Texture2D> SprTex(const Sprite& spr);
  // A sprite covering the whole texture, pivot at the centre.
  static std::shared_ptr<Sprite> TexSpr(std::shared_ptr<Texture2D> tex);

  // --- Enumerations and objects ----------------------------------------------------------------
  template <class E>
  static std::vector<E> EnumArr() {
    return std::vector<E>(EnumInfo<E>::values.begin(), EnumInfo<E>::values.end());
  }
  template <class E>
  static std::vector<std::string> EnumStrArr() {
    return std::vector<std::string>(EnumInfo<E>::names.begin(), EnumInfo<E>::names.end());
  }
  // Every active T in the loaded scenes.
  template <class T>
  static std::vector<T*> FOsOT() {
    return FindObjectsOfType<T>(false);
  }
  // Every T the engine knows, inactive ones included.
  template <class T>
  static std::vector<T*> FOsOTA() {
    return FindObjectsOfType<T>(true);
  }
  // The description of the field `name` of a's type (see FieldRegistry), or nullptr.
  template <class C>
  static const FieldInfo* Field(const C& /*a*/, std::string_view name) {
    return FieldRegistry::Find(typeid(C), name);
  }

  // --- Nearest element and distance sort -------------------------------------------------------
  // Index of the element nearest to t (the lowest index among equals); -1 for an empty list, a
  // missing first element or a kind without a distance.
  template <class T, class U>
  static int GetNearIdx(const std::vector<T>& lis, const U& t) {
    return near::NearIdx(lis, [&](const T& e) { return near::Distance(e, t); });
  }
  // Index of the element nearest to the point pos.
  template <class T>
  static int GetPosNearIdx(const std::vector<T>& l, const Vector3& pos) {
    return near::NearIdx(l, [&](const T& e) { return near::PosDistance(e, pos); });
  }
  // A new list of the elements by increasing distance to t; nothing for an empty list or a kind
  // without a distance.
  template <class T, class U>
  static std::optional<std::vector<T>> DisSort(const std::vector<T>& l, const U& t) {
    return near::SortByDistance(l, [&](const T& e) { return near::Distance(e, t); });
  }

  // --- Collections -----------------------------------------------------------------------------
  template <class T>
  static void Swap(T& a, T& b) {
    std::swap(a, b);
  }
  // For each index i in order, exchanges element i with one drawn from the whole list.
  template <class T>
  static void Shuffle(std::vector<T>& lis) {
    const int n = static_cast<int>(lis.size());
    for (int i = 0; i < n; ++i) {
      const int j = Random::Range(0, n);
      std::swap(lis[i], lis[j]);
    }
  }
  template <class T>
  static std::vector<T>& Add2List(std::vector<T>& a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }

  // --- Vibration -------------------------------------------------------------------------------
  static void Vibrate(long ms);
  // By kind; nothing while the game controller's IsVibration is off.
  static void Vibrate(Vib v);

  // --- Editor-time tooling (the project tooling, IO) ---------------------------------------------
  // No effect in a built game.
  static void SetGameViewScale() {}
  static void SaveOpenScenes() {}
  static void PlayerSettingsChange() {}
  // Writes the border (left, bottom, right, top as x, y, z, w; see SprBorder) into the metadata
  // file of the sprite at `path` (relative to the project folder).
  static void SetSprBorder(const std::string& path, const Vector4& border);
  // Makes sure the folder `path` exists and saves the game view as path + "/" + name + ".png".
  static void Screenshot(const std::string& path, const std::string& name);

 private:
  static inline Ref<crowdpull::Player> _Player;
};

}  // namespace crowdpull
