#pragma once
// RowField: the game controller's field that a settings-panel row edits, found by the name of
// the row's saved key and read and written as a boxed saved value of the key's kind.
//
// A key without a field of the game controller (IsWin, Best, LevelIdx, or a value outside the
// defaults table) and a field whose type is not the kind of the key's default have no RowField:
// Find says why in the log and the panel leaves such a row out.

#include <optional>

#include "game/frame/data.h"
#include "game/frame/field.h"

namespace crowdpull {

class RowField {
 public:
  static std::optional<RowField> Find(Data key);

  Data key() const { return key_; }
  SavedKind kind() const { return kind_; }
  // The field's current value, in the key's kind.
  SavedValue Get() const;
  // Writes `value` into the field; a value of another kind is refused (false).
  bool Set(const SavedValue& value) const;

 private:
  RowField(Data key, const FieldInfo* info, SavedKind kind) : key_(key), info_(info), kind_(kind) {}
  void* Address() const;

  Data key_;
  const FieldInfo* info_;
  SavedKind kind_;
};

}  // namespace crowdpull
