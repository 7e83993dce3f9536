/*
 * Maps Data keys to named entries in PlayerPrefs. The default in the game controller's table
 * decides a key's kind, and with it the encoding used in both directions. GetValue passes that
 * default to Read; SetValue first converts the value to the default's kind and then hands it to
 * Write. Read and Write mirror each other branch by branch, so a changed encoding must be changed
 * in both or existing saves stop loading.
 */
#include "game/frame/extension_data.h"

#include "engine/storage/player_prefs.h"
#include "game/Scripts/Main/enum_names.h"
#include "game/frame/extension_type_cast.h"
#include "game/frame/game_controller.h"

namespace crowdpull {
namespace {

using TC = ExtensionTypeCast;

// Points into the table instead of copying, so the result holds only while that entry stays there.
const SavedValue* DefaultOf(Data key) {
  const auto& table = GameController::Datas();
  auto it = table.find(key);
  return it == table.end() ? nullptr : &it->second;
}

// Reads a text-encoded kind; a stored text that does not parse reads as the default.
template <class T, class Parse>
SavedValue ReadText(const std::string& name, const T& fallback, Parse parse) {
  // The default's text stands in for a missing entry, so a key never stored takes the same parsing
  // path as a stored one.
  const std::string fallbackText = TC::Str(fallback);
  const std::string text = PlayerPrefs::GetString(name, fallbackText);
  T value{};
  if (parse(text, value)) return value;
  Debug::LogWarning("saved value " + name + " = \"" + text + "\" is not a valid " +
                    std::string(KindName(KindOf(SavedValue(fallback)))) +
                    " text; using its default " + fallbackText);
  return fallback;
}

// Brings value into the wanted kind and leaves out untouched on failure. Only bool, int and float
// pass into one another, by way of number; texts, vectors and colours need an exact match.
bool Convert(const SavedValue& value, SavedKind kind, SavedValue& out) {
  if (KindOf(value) == kind) {
    out = value;
    return true;
  }
  float number;
  if (auto* b = std::get_if<bool>(&value))
    number = *b ? 1.0f : 0.0f;
  else if (auto* i = std::get_if<int>(&value))
    number = float(*i);
  else if (auto* f = std::get_if<float>(&value))
    number = *f;
  else
    return false;
  switch (kind) {
    case SavedKind::Bool:
      // Every nonzero number counts as true, so 0.5 becomes true.
      out = number != 0;
      return true;
    case SavedKind::Int:
      // A float loses its fraction toward zero: 2.9 becomes 2 and -2.9 becomes -2.
      out = std::holds_alternative<int>(value) ? std::get<int>(value) : static_cast<int>(number);
      return true;
    case SavedKind::Float:
      out = std::holds_alternative<int>(value) ? float(std::get<int>(value)) : number;
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string_view KindName(SavedKind kind) {
  switch (kind) {
    case SavedKind::Bool:
      return "bool";
    case SavedKind::Int:
      return "int";
    case SavedKind::Float:
      return "float";
    case SavedKind::Text:
      return "text";
    case SavedKind::Vector2:
      return "2-D vector";
    case SavedKind::Vector2Int:
      return "2-D integer vector";
    case SavedKind::Vector3:
      return "3-D vector";
    case SavedKind::Vector3Int:
      return "3-D integer vector";
    case SavedKind::Vector4:
      return "4-D vector";
    case SavedKind::Color:
      return "colour";
  }
  // Reached only by a value outside the enumeration.
  return "value";
}

// The enumerator's name is the storage key, so renaming an enumerator cuts it off from values
// already saved under the old name.
std::string DataName(Data key) {
  const std::string_view name = EnumName(key);
  if (!name.empty()) return std::string(name);
  return "Data(" + std::to_string(static_cast<int>(key)) + ")";
}

std::optional<SavedValue> ExtensionData::GetValue(Data key) {
  const SavedValue* d = DefaultOf(key);
  if (!d) return std::nullopt;
  return Read(DataName(key), *d);
}

SavedValue ExtensionData::Read(const std::string& name, const SavedValue& fallback) {
  // The visit runs over the default, not the stored entry, so the caller's fallback must have the
  // kind the entry was written in.
  return std::visit(
      [&](const auto& def) -> SavedValue {
        using T = std::decay_t<decltype(def)>;
        // Only a stored 1 reads as true; a 2 put there by hand would read as false.
        if constexpr (std::is_same_v<T, bool>) {
          return PlayerPrefs::GetInt(name, def ? 1 : 0) == 1;
        } else if constexpr (std::is_same_v<T, int>) {
          return PlayerPrefs::GetInt(name, def);
        } else if constexpr (std::is_same_v<T, float>) {
          return PlayerPrefs::GetFloat(name, def);
        } else if constexpr (std::is_same_v<T, std::string>) {
          return PlayerPrefs::GetString(name, def);
        } else if constexpr (std::is_same_v<T, Vector2>) {
          return ReadText(name, def,
                          [](std::string_view t, Vector2& v) { return TC::TryV2(t, v); });
        } else if constexpr (std::is_same_v<T, Vector2Int>) {
          return ReadText(name, def,
                          [](std::string_view t, Vector2Int& v) { return TC::TryV2I(t, v); });
        } else if constexpr (std::is_same_v<T, Vector3>) {
          return ReadText(name, def,
                          [](std::string_view t, Vector3& v) { return TC::TryV3(t, v); });
        } else if constexpr (std::is_same_v<T, Vector3Int>) {
          return ReadText(name, def,
                          [](std::string_view t, Vector3Int& v) { return TC::TryV3I(t, v); });
        } else if constexpr (std::is_same_v<T, Vector4>) {
          return ReadText(name, def,
                          [](std::string_view t, Vector4& v) { return TC::TryV4(t, v); });
        } else {
          // Color is the one alternative left here. A new kind in SavedValue needs its own branch
          // above this one.
          return ReadText(name, def, [](std::string_view t, Color& v) { return TC::TryCol(t, v); });
        }
      },
      fallback);
}

void ExtensionData::SetValue(Data key, const SavedValue& value) {
  const SavedValue* d = DefaultOf(key);
  if (!d) return;
  // Conversion comes before writing, so a mismatch throws with the stored entry unchanged. An int
  // 3 set on a float key is stored as the float 3, which is what Read later asks for.
  SavedValue v;
  if (!Convert(value, KindOf(*d), v))
    throw EngineError("saved key " + DataName(key) + " holds a " +
                      std::string(KindName(KindOf(*d))) + ", not a " +
                      std::string(KindName(KindOf(value))));
  Write(DataName(key), v);
}

// Encodes by the kind v already has, without looking at a default or converting; SetValue does
// both beforehand.
void ExtensionData::Write(const std::string& name, const SavedValue& v) {
  std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        // The first four kinds have direct integer, float or string storage; the last branch turns
        // vectors and colours into the text that ReadText parses back.
        if constexpr (std::is_same_v<T, bool>)
          PlayerPrefs::SetInt(name, x ? 1 : 0);
        else if constexpr (std::is_same_v<T, int>)
          PlayerPrefs::SetInt(name, x);
        else if constexpr (std::is_same_v<T, float>)
          PlayerPrefs::SetFloat(name, x);
        else if constexpr (std::is_same_v<T, std::string>)
          PlayerPrefs::SetString(name, x);
        else
          PlayerPrefs::SetString(name, TC::Str(x));
      },
      v);
}

}  // namespace crowdpull
