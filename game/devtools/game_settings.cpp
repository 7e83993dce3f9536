/*
 * Runs a settings panel whose rows edit the game's values. Each entry of datas pairs a key with a
 * row object, and the row's object name decides which control it is. Show pauses the game and
 * copies the values from their RowField into the controls; Save goes the other way and also stores
 * them through ExtensionData; Clear wipes the storage and puts the defaults in both places. Done
 * only closes the panel and restores the state and time scale that Show remembered, so edits not
 * saved before it don't reach the game.
 */
#include "game/devtools/game_settings.h"

#include <optional>
#include <string>

#include "engine/core/time.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/Scripts/Other/Extentions/extension_scene_object.h"
#include "game/devtools/color_picker.h"
#include "game/devtools/row_field.h"
#include "game/frame/extension_data.h"
#include "game/frame/extension_type_cast.h"
#include "game/frame/game_controller.h"
#include "game/frame/text_form.h"

namespace crowdpull {
namespace {

using TC = ExtensionTypeCast;

// The control C on a row object; a row without it is reported and skipped.
template <class C>
C* Control(SceneObject* go, Data key, const char* what) {
  // The row object is used unchecked; ShowData, SaveData and ResetData turn null rows away before
  // it gets here.
  C* c = go->GetComponent<C>();
  if (!c)
    Debug::LogWarning("settings panel: the " + go->name() + " row of " + DataName(key) +
                      " has no " + what + "; it is skipped");
  return c;
}

// Components of a vector kind (0 for the other kinds).
int Components(SavedKind kind) {
  switch (kind) {
    case SavedKind::Vector2:
    case SavedKind::Vector2Int:
      return 2;
    case SavedKind::Vector3:
    case SavedKind::Vector3Int:
      return 3;
    case SavedKind::Vector4:
      return 4;
    default:
      return 0;
  }
}

// The text input of child i of a Vector row, or null.
InputField* VectorInput(SceneObject* go, int i) {
  Transform* t = go->transform();
  return i < t->childCount() ? t->GetChild(i)->gameObject()->GetComponent<InputField>() : nullptr;
}

// A Vector row must hold a text input in each child its kind needs.
bool VectorRowComplete(SceneObject* go, Data key, int n) {
  // Stops at the first child without an input, so one warning is logged per check. Children beyond
  // n are not looked at.
  for (int i = 0; i < n; ++i) {
    if (VectorInput(go, i)) continue;
    Debug::LogWarning("settings panel: the Vector row of " + DataName(key) + " has no text input" +
                      " in child " + std::to_string(i) + "; it is skipped");
    return false;
  }
  return true;
}

std::vector<float> VectorValues(const SavedValue& v) {
  // Integer components are widened to float so that one path fills all vector rows. Kinds that are
  // no vector, Color among them, give an empty list.
  return std::visit(
      [](const auto& a) -> std::vector<float> {
        using T = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector2Int>)
          return {float(a.x), float(a.y)};
        else if constexpr (std::is_same_v<T, Vector3> || std::is_same_v<T, Vector3Int>)
          return {float(a.x), float(a.y), float(a.z)};
        else if constexpr (std::is_same_v<T, Vector4>)
          return {a.x, a.y, a.z, a.w};
        else
          return {};
      },
      v);
}

// The number a row's text stands for; text that is none reads as 0, and the log says so.
float NumberOf(const std::string& text, Data key) {
  float value = 0;
  // The parse only decides whether to warn, and blank text passes silently; the number returned
  // comes from TC::F.
  if (!ParseFloat(text, value) && !TrimSpace(text).empty())
    Debug::LogWarning("settings panel: '" + text + "' in the row of " + DataName(key) +
                      " is not a number; it reads as 0");
  return TC::F(text);
}

int IntOf(const std::string& text, Data key) {
  // Called for its warning alone; the integer is converted from the text separately.
  NumberOf(text, key);
  return TC::I(text);
}

// Levels count from 1: a lower one typed into the panel would be played as "level -5".
SavedValue AtLeastLevel1(Data key, const SavedValue& v) {
  // The pointer is null when the value holds no int. Only the Level key is limited: -5 becomes 1,
  // while 1 and above pass unchanged.
  const int* level = std::get_if<int>(&v);
  if (key != Data::Level || !level || *level >= 1) return v;
  Debug::LogWarning("settings panel: level " + std::to_string(*level) +
                    " is below 1; it reads as 1");
  return SavedValue(1);
}

}  // namespace

// Returns true only if the control now shows the value; ResetData relies on this before it touches
// the field. A row name that is not listed, or a value whose type the control can't hold, gives
// false. The WithoutNotify setters keep the filling of the panel from being taken for a user's
// edit.
bool GameSettings::ShowValue(SceneObject* go, Data key, const SavedValue& v) {
  const std::string& name = go->name();
  const SavedKind kind = KindOf(v);
  if (name == "ColorPicker") {
    auto* picker = Control<ColorPicker>(go, key, "ColorPicker");
    const Color* c = std::get_if<Color>(&v);
    if (!picker || !c) return false;
    picker->Setup(*c);
  } else if (name == "Dropdown") {
    auto* dropdown = Control<Dropdown>(go, key, "Dropdown");
    const int* i = std::get_if<int>(&v);
    if (!dropdown || !i) return false;
    dropdown->SetValueWithoutNotify(*i);
  } else if (name == "InputField") {
    auto* inp = Control<InputField>(go, key, "InputField");
    if (!inp) return false;
    if (const int* i = std::get_if<int>(&v))
      inp->SetTextWithoutNotify(NumberText(*i));
    else if (const float* f = std::get_if<float>(&v))
      inp->SetTextWithoutNotify(NumberText(*f));
    else if (const std::string* s = std::get_if<std::string>(&v))
      inp->SetTextWithoutNotify(*s);
    else
      return false;
  } else if (name == "Slider") {
    auto* slider = Control<Slider>(go, key, "Slider");
    const float* f = std::get_if<float>(&v);
    if (!slider || !f) return false;
    slider->SetValueWithoutNotify(*f);
  } else if (name == "Toggle") {
    auto* toggle = Control<Toggle>(go, key, "Toggle");
    const bool* b = std::get_if<bool>(&v);
    if (!toggle || !b) return false;
    toggle->SetIsOnWithoutNotify(*b);
  } else if (name == "Vector") {
    const int n = Components(kind);
    // Checked before anything is written, so a row lacking an input is not left half filled.
    if (n == 0 || !VectorRowComplete(go, key, n)) return false;
    SetVecGo(go, VectorValues(v));
  } else {
    return false;
  }
  return true;
}

// The kind comes from the field, not from the control, so one input row can serve an int, a float
// or a text. An empty result means that the row could not be read as that kind, and SaveData then
// leaves the field alone.
std::optional<SavedValue> GameSettings::ReadValue(SceneObject* go, Data key, SavedKind kind) {
  const std::string& name = go->name();
  if (name == "ColorPicker") {
    auto* picker = Control<ColorPicker>(go, key, "ColorPicker");
    if (picker && kind == SavedKind::Color) return SavedValue(picker->color);
  } else if (name == "Dropdown") {
    auto* dropdown = Control<Dropdown>(go, key, "Dropdown");
    if (dropdown && kind == SavedKind::Int) return SavedValue(dropdown->value());
  } else if (name == "InputField") {
    auto* inp = Control<InputField>(go, key, "InputField");
    if (!inp) return std::nullopt;
    if (kind == SavedKind::Int) return SavedValue(IntOf(inp->text(), key));
    if (kind == SavedKind::Float) return SavedValue(NumberOf(inp->text(), key));
    if (kind == SavedKind::Text) return SavedValue(inp->text());
  } else if (name == "Slider") {
    auto* slider = Control<Slider>(go, key, "Slider");
    if (slider && kind == SavedKind::Float) return SavedValue(slider->value());
  } else if (name == "Toggle") {
    auto* toggle = Control<Toggle>(go, key, "Toggle");
    if (toggle && kind == SavedKind::Bool) return SavedValue(toggle->isOn());
  } else if (name == "Vector") {
    const int n = Components(kind);
    if (n == 0 || !VectorRowComplete(go, key, n)) return std::nullopt;
    float c[4] = {};
    for (int i = 0; i < n; ++i) c[i] = InpVal(go, i, key);
    // The cast drops the fraction towards zero: 2.7 becomes 2 and -2.7 becomes -2.
    auto trunc = [](float f) { return static_cast<int>(f); };
    switch (kind) {
      case SavedKind::Vector2:
        return SavedValue(Vector2(c[0], c[1]));
      case SavedKind::Vector2Int:
        return SavedValue(Vector2Int(trunc(c[0]), trunc(c[1])));
      case SavedKind::Vector3:
        return SavedValue(Vector3(c[0], c[1], c[2]));
      case SavedKind::Vector3Int:
        return SavedValue(Vector3Int(trunc(c[0]), trunc(c[1]), trunc(c[2])));
      default:
        // Only Vector4 gets here, because kinds without components returned above.
        return SavedValue(Vector4(c[0], c[1], c[2], c[3]));
    }
  }
  return std::nullopt;
}

void GameSettings::Awake() {
  // An empty manager made on demand has no panel; only a scene's panel object has one.
  if (tf()->childCount() > 0) panelSettings = tf()->GetChild(0)->gameObject();
  if (panelSettings) Hide(panelSettings.get());
}

bool GameSettings::isOpen() const { return opened_; }

void GameSettings::Settings() {
  if (opened_)
    Done();
  else
    Show();
}

void GameSettings::Show() {
  if (!panelSettings) {
    // Pausing for a panel that cannot be seen would leave the game stopped with no way back.
    Debug::LogWarning("settings panel: there is no panel (child 0 of '" + go()->name() +
                      "') to open");
    return;
  }
  // Remembered on the first opening only. A second Show while the panel is open would otherwise
  // record the Settings state and a time scale of 0, and Done would then leave the game paused.
  if (!opened_) {
    tmpState = GameController::State;
    tmpTimeScale = Time::timeScale();
  }
  Time::SetTimeScale(0);
  // Qualified because the member Show hides the free function of that name.
  crowdpull::Show(panelSettings.get());
  GameController::State = GameState::Settings;
  opened_ = true;
  // Refilled at each Show, so unsaved edits from an earlier opening are replaced by the current
  // values.
  for (const SavedValueData& row : datas) ShowData(row.key, row.go.get());
}

void GameSettings::Done() {
  // Without an opening there is no remembered state to restore.
  if (!opened_) return;
  Time::SetTimeScale(tmpTimeScale);
  if (panelSettings) Hide(panelSettings.get());
  GameController::State = tmpState;
  opened_ = false;
}

void GameSettings::Save() {
  for (const SavedValueData& row : datas) SaveData(row.key, row.go.get());
}

void GameSettings::Clear() {
  // Removes everything in PlayerPrefs, including entries that have no row here. It has to come
  // before the loop, since ResetData reads the storage and would otherwise find the old values.
  PlayerPrefs::DeleteAll();
  for (const SavedValueData& row : datas) ResetData(row.key, row.go.get());
}

void GameSettings::ShowData(Data key, SceneObject* go) {
  if (!go) return;
  const std::optional<RowField> field = RowField::Find(key);
  if (field) ShowValue(go, key, field->Get());
}

void GameSettings::SaveData(Data key, SceneObject* go) {
  if (!go) return;
  const std::optional<RowField> field = RowField::Find(key);
  if (!field) return;
  // If the row can't be read the field keeps its value, and that value is still stored below.
  // Storing what the field holds, not what was typed, keeps the limit on the level: -5 typed for
  // Level sets the field to 1, and 1 is stored.
  if (std::optional<SavedValue> v = ReadValue(go, key, field->kind()))
    field->Set(AtLeastLevel1(key, *v));
  ExtensionData::SetValue(key, field->Get());
}

void GameSettings::ResetData(Data key, SceneObject* go) {
  if (!go) return;
  const std::optional<RowField> field = RowField::Find(key);
  if (!field) return;
  // Nothing is stored any more: this is the key's default, read as the key's kind.
  const std::optional<SavedValue> v = ExtensionData::GetValue(key);
  // The field follows only if the control could show the default, so the row and the game don't
  // drift apart. Nothing is written to the storage here.
  if (v && ShowValue(go, key, *v)) field->Set(*v);
}

void GameSettings::SetVecGo(SceneObject* go, const std::vector<float>& vals) {
  // Writes one input per value and passes over children that are absent or hold no input.
  for (int i = 0; i < static_cast<int>(vals.size()); ++i)
    if (InputField* inp = VectorInput(go, i)) inp->SetTextWithoutNotify(NumberText(vals[i]));
}

float GameSettings::InpVal(SceneObject* go, int i, Data key) {
  InputField* inp = VectorInput(go, i);
  // ReadValue has already checked that the inputs exist; the 0 covers a call made without that
  // check.
  return inp ? NumberOf(inp->text(), key) : 0;
}

}  // namespace crowdpull
