#pragma once
// GameSettings: the developer settings panel. The scene lists its rows; each row pairs a saved
// key with a UI control, and the row object's name tells the kind of control: "ColorPicker",
// "Dropdown", "InputField", "Slider", "Toggle" or "Vector" (children 0–3 are text inputs, one
// per component). A row edits the game controller's field named like its key.
//
// Opening the panel pauses the game (time scale 0, state Settings) and fills every row from the
// game controller's fields; closing puts back the state and the time scale it found and does not
// save. Save writes every row into its field and into the stored settings; Clear deletes every
// stored value and shows (and sets) the defaults. The buttons of the panel call these; no game
// code does.
//
// Rows whose key has no game-controller field (IsWin, Best, LevelIdx) are left out: they are
// reported in the log and never shown, read or stored. Rows with another name are skipped.

#include <optional>
#include <vector>

#include "game/Scripts/Main/enum.h"
#include "game/frame/data.h"
#include "game/frame/singleton.h"

namespace crowdpull {

class GameSettings : public Singleton<GameSettings> {
 public:
  std::vector<SavedValueData> datas;         // the panel's rows, set in the scene
  Ref<SceneObject> panelSettings;            // child {0} of this object, found at creation
  GameState tmpState = GameState::Starting;  // the state before the panel was opened
  float tmpTimeScale = 1;                    // the time scale before the panel was opened

  void Awake() override;

  // Opens the panel when it is hidden, else closes it: for a single toggle button.
  void Settings();
  void Show();
  void Done();
  void Save();
  void Clear();

  bool isOpen() const;

 private:
  void ShowData(Data key, SceneObject* go);
  void SaveData(Data key, SceneObject* go);
  void ResetData(Data key, SceneObject* go);
  // Puts v into the row's control; false when the control does not take v's kind.
  static bool ShowValue(SceneObject* go, Data key, const SavedValue& v);
  // The value the row's control holds, in the key's kind; nothing when it holds none.
  static std::optional<SavedValue> ReadValue(SceneObject* go, Data key, SavedKind kind);
  // Child i's text input shows vals[i], for each i.
  static void SetVecGo(SceneObject* go, const std::vector<float>& vals);
  // The number in child i's text input (0, and a line in the log, for text that is none).
  static float InpVal(SceneObject* go, int i, Data key);

  bool opened_ = false;
};

}  // namespace crowdpull
