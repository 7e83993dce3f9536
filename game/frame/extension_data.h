#pragma once
// ExtensionData: reads and writes a Data key in the stored settings, encoded by the kind of the
// key's default (GameController::Datas): bool as the integer 1/0, int, float and text as they
// are, vectors and colours as their text forms (ExtensionTypeCast::Str).
//
// Reading a key that was never stored gives its default. A stored vector or colour text that does
// not parse (a hand-edited settings file) is reported in the log and reads as the default; the
// stored text is left alone until the key is set again.

#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/error.h"
#include "game/frame/data.h"

namespace crowdpull {

class ExtensionData {
 public:
  // The key's value as stored, boxed in the key's kind; nullopt for a key without a default.
  static std::optional<SavedValue> GetValue(Data key);
  // Stores `value` under `key`. It must be of the key's kind, except that bool, int and float
  // convert into one another. A key without a default is ignored; any other mismatch raises an
  // EngineError (a programming error).
  static void SetValue(Data key, const SavedValue& value);

  // The value as T: T must be the key's kind (or, for bool/int/float keys, another of those).
  // A key without a default or a T of another kind raises an EngineError.
  // The encoding itself, for any stored key name: the value under `name` read in the kind of
  // `def` (def when nothing readable is stored), and `value` written in its own kind.
  static SavedValue Read(const std::string& name, const SavedValue& def);
  static void Write(const std::string& name, const SavedValue& value);

  template <class T>
  static T Get(Data key) {
    std::optional<SavedValue> value = GetValue(key);
    if (!value) throw engine::EngineError("saved key " + DataName(key) + " has no default");
    return As<T>(key, *value);
  }

  template <class T>
  static void Set(Data key, T&& value) {
    using V = std::decay_t<T>;
    if constexpr (std::is_convertible_v<V, std::string_view> && !std::is_same_v<V, bool>) {
      SetValue(key, SavedValue(std::string(std::string_view(value))));
    } else if constexpr (std::is_same_v<V, double>) {
      SetValue(key, SavedValue(static_cast<float>(value)));
    } else if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
      SetValue(key, SavedValue(static_cast<int>(value)));
    } else {
      SetValue(key, SavedValue(std::forward<T>(value)));
    }
  }

 private:
  template <class T>
  static T As(Data key, const SavedValue& value) {
    if (const T* exact = std::get_if<T>(&value)) return *exact;
    if constexpr (std::is_arithmetic_v<T>) {
      if (const bool* b = std::get_if<bool>(&value)) return static_cast<T>(*b);
      if (const int* i = std::get_if<int>(&value)) return static_cast<T>(*i);
      if (const float* f = std::get_if<float>(&value)) return static_cast<T>(*f);
    }
    throw engine::EngineError("saved key " + DataName(key) + " holds a " +
                              std::string(KindName(KindOf(value))) +
                              " and cannot be read as another kind");
  }
};

}  // namespace crowdpull
