#pragma once
// A: static access to the game. Short-cuts to the unique managers, the end-of-run calls, and small
// general helpers (placeholder text, time text, nearest-element search, shuffling, vibration), and
// the road and texture-level builders.
//
// A is a namespace that each layer extends: this part knows the template's own managers; a game
// built on the template adds the short-cuts to its managers in a header of its own (the crowd
// game's are in game/crowd/a_crowd.h), so every call reads A::GC(), A::LS() … alike.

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
class GameSettings;
class BotSpawner;
class Character;

// The road and texture-level operations (RoadCreateDatas, TexGetTiles, …) come in from ARoad and
// ATex.
namespace A {
using namespace ARoad;
using namespace ATex;

// --- Shared waits: `co_await A::Wfs1;` ----------------------------------------------------
inline const WaitForSeconds Wfs01{0.1f};
inline const WaitForSeconds Wfs02{0.2f};
inline const WaitForSeconds Wfs05{0.25f};  // 0.25 s, as the game has always had it
inline const WaitForSeconds Wfs025{0.5f};  // 0.5 s
inline const WaitForSeconds Wfs1{1.0f};

// The bot-name table: 200 words alternating given names and surnames.
const std::vector<std::string>& Names();

// --- State, input and time (as MB) -----------------------------------------------------------
inline bool IsStarting() { return MB::IsStarting(); }
inline bool IsPlaying() { return MB::IsPlaying(); }
inline bool IsPause() { return MB::IsPause(); }
inline bool IsLevelCompleted() { return MB::IsLevelCompleted(); }
inline bool IsGameOver() { return MB::IsGameOver(); }
inline bool IsSettings() { return MB::IsSettings(); }
inline bool IsShifting() { return MB::IsShifting(); }
inline bool IsClick() { return MB::IsClick(); }
inline bool IsDown() { return MB::IsDown(); }
inline bool IsUp() { return MB::IsUp(); }
inline Vector3 MP() { return MB::MP(); }
inline float DT() { return MB::DT(); }

// The physics gravity vector (read and write).
Vector3 G();
void G(const Vector3& gravity);

// --- Managers --------------------------------------------------------------------------------
GameController* GC();
CanvasController* CC();
GameSettings* GS();
BotSpawner* BS();
// The scene's main camera, or nullptr.
Camera* Cam();
crowdpull::FollowType FollowType();
std::vector<Ref<Character>>& Characters();

// --- End of a run ----------------------------------------------------------------------------
void GameOver(bool isComplete = true);
void GameOver(bool isComplete, const std::vector<LeaderBoardData>& datas);
void LevelCompleted();
void LevelCompleted(const std::vector<LeaderBoardData>& datas);
// Reloads "Main" after `time` seconds (through the canvas controller).
void Replay(float time = 0);
// Editor-time asset loading: nothing in the game.
const Template* LoadAsset(std::string_view path);

// --- Text ------------------------------------------------------------------------------------
// Placeholder replacement; keyDatas are (key, value) pairs. One pair: replace the key, or
// append the value when the key does not occur. Fewer than two texts: unchanged. More: every
// pair replaced in order, absent keys skipped, a trailing odd text ignored.
std::string Format(std::string_view format, const std::vector<std::string>& keyDatas);
template <class... Args>
inline std::string Format(std::string_view format, const Args&... keyDatas) {
  return Format(format, std::vector<std::string>{ExtensionTypeCast::ElementText(keyDatas)...});
}
// Whole seconds as mm:ss (hours dropped).
std::string TimeStr(float time);

// --- Layout and sprites ----------------------------------------------------------------------
// Offset of the first of n items laid out one unit apart around 0.
inline float Start(int n) { return (1 - n) * 0.5f; }
inline Vector4 SprBorder(float l, float r, float t, float b) { return {l, b, r, t}; }
std::shared_ptr<Texture2D> SprTex(const Sprite& spr);
// A sprite covering the whole texture, pivot at the centre.
std::shared_ptr<Sprite> TexSpr(std::shared_ptr<Texture2D> tex);

// --- Enumerations and objects ----------------------------------------------------------------
template <class E>
inline std::vector<E> EnumArr() {
  return std::vector<E>(EnumInfo<E>::values.begin(), EnumInfo<E>::values.end());
}
template <class E>
inline std::vector<std::string> EnumStrArr() {
  return std::vector<std::string>(EnumInfo<E>::names.begin(), EnumInfo<E>::names.end());
}
// Every active T in the loaded scenes.
template <class T>
inline std::vector<T*> FOsOT() {
  return FindObjectsOfType<T>(false);
}
// Every T the engine knows, inactive ones included.
template <class T>
inline std::vector<T*> FOsOTA() {
  return FindObjectsOfType<T>(true);
}
// The description of the field `name` of a's type (see FieldRegistry), or nullptr.
template <class C>
inline const FieldInfo* Field(const C& /*a*/, std::string_view name) {
  return FieldRegistry::Find(typeid(C), name);
}

// --- Nearest element and distance sort -------------------------------------------------------
// Index of the element nearest to t (the lowest index among equals); -1 for an empty list, a
// missing first element or a kind without a distance.
template <class T, class U>
inline int GetNearIdx(const std::vector<T>& lis, const U& t) {
  return near::NearIdx(lis, [&](const T& e) { return near::Distance(e, t); });
}
// Index of the element nearest to the point pos.
template <class T>
inline int GetPosNearIdx(const std::vector<T>& l, const Vector3& pos) {
  return near::NearIdx(l, [&](const T& e) { return near::PosDistance(e, pos); });
}
// A new list of the elements by increasing distance to t; nothing for an empty list or a kind
// without a distance.
template <class T, class U>
inline std::optional<std::vector<T>> DisSort(const std::vector<T>& l, const U& t) {
  return near::SortByDistance(l, [&](const T& e) { return near::Distance(e, t); });
}

// --- Collections -----------------------------------------------------------------------------
template <class T>
inline void Swap(T& a, T& b) {
  std::swap(a, b);
}
// For each index i in order, exchanges element i with one drawn from the whole list.
template <class T>
inline void Shuffle(std::vector<T>& lis) {
  const int n = static_cast<int>(lis.size());
  for (int i = 0; i < n; ++i) {
    const int j = Random::Range(0, n);
    std::swap(lis[i], lis[j]);
  }
}
template <class T>
inline std::vector<T>& Add2List(std::vector<T>& a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// --- Vibration -------------------------------------------------------------------------------
void Vibrate(long ms);
// By kind; nothing while the game controller's IsVibration is off.
void Vibrate(Vib v);

// --- Editor-time tooling (the project tooling, IO) ---------------------------------------------
// No effect in a built game.
inline void SetGameViewScale() {}
inline void SaveOpenScenes() {}
inline void PlayerSettingsChange() {}
// Writes the border (left, bottom, right, top as x, y, z, w; see SprBorder) into the metadata
// file of the sprite at `path` (relative to the project folder).
void SetSprBorder(const std::string& path, const Vector4& border);
// Makes sure the folder `path` exists and saves the game view as path + "/" + name + ".png".
void Screenshot(const std::string& path, const std::string& name);
}  // namespace A

}  // namespace crowdpull
