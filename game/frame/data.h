#pragma once
// Saved values: the boxed value of a Data key and its kinds.

#include <string>
#include <string_view>
#include <variant>

#include "game/Scripts/Main/enum.h"
#include "game/common.h"

namespace crowdpull {

// A saved key's value; the alternative is the key's kind. Texts must be std::string (never a
// bare string literal, which would otherwise pick an unwanted alternative).
using SavedValue = std::variant<bool, int, float, std::string, Vector2, Vector2Int, Vector3,
                                Vector3Int, Vector4, Color>;

enum class SavedKind {
  Bool,
  Int,
  Float,
  Text,
  Vector2,
  Vector2Int,
  Vector3,
  Vector3Int,
  Vector4,
  Color
};

inline SavedKind KindOf(const SavedValue& value) { return SavedKind(value.index()); }
// "bool", "int", "float", "text", "2-D vector", … for messages.
std::string_view KindName(SavedKind kind);
// The text key a Data value is stored under: its name; "Data(<n>)" for a value outside Data.
std::string DataName(Data key);

// GameData: the record of the binary save file.
struct GameData {
  int levelUnlocked = 1;
  int totalCoin = 0;
  bool operator==(const GameData&) const = default;
};

// SavedValueData: one row of the developer settings panel.
struct SavedValueData {
  Data key = Data::IsWin;
  Ref<SceneObject> go;  // the row, whose control shows the value
};

}  // namespace crowdpull
