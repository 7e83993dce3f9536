/*
 * Ties a saved key to a game controller field by name and type, then reads and writes that field
 * through an untyped address. Find makes the checks and is where a RowField is built, so Get and
 * Set can cast the address to the type of kind_ without testing the field again.
 */
#include "game/devtools/row_field.h"

#include <string>
#include <variant>

#include "engine/core/log.h"
#include "game/frame/a.h"
#include "game/frame/game_controller.h"

namespace crowdpull {
namespace {

// The field's type as a saved kind, or nullopt for a type no saved value has.
template <std::size_t I = 0>
std::optional<SavedKind> KindOfField(const FieldInfo& f) {
  if constexpr (I < std::variant_size_v<SavedValue>) {
    // The index is cast straight to the enum, so SavedKind must list its values in the order of
    // SavedValue's alternatives.
    if (f.Is<std::variant_alternative_t<I, SavedValue>>()) return SavedKind(I);
    return KindOfField<I + 1>(f);
  } else {
    return std::nullopt;
  }
}

template <std::size_t I = 0>
SavedValue Load(SavedKind kind, const void* address) {
  using T = std::variant_alternative_t<I, SavedValue>;
  // The last alternative is taken without a test, which ends the recursion; kind must therefore be
  // a valid index.
  if constexpr (I + 1 < std::variant_size_v<SavedValue>) {
    if (kind != SavedKind(I)) return Load<I + 1>(kind, address);
  }
  return SavedValue(std::in_place_index<I>, *static_cast<const T*>(address));
}

}  // namespace

std::optional<RowField> RowField::Find(Data key) {
  const auto& table = GameController::Datas();
  const auto def = table.find(key);
  const std::string name = DataName(key);
  if (def == table.end()) {
    Debug::LogWarning("settings panel: the key " + name + " has no default; its row is left out");
    return std::nullopt;
  }
  // What A::Field finds for the game controller, without needing an instance of it.
  const FieldInfo* info = FieldRegistry::Find(typeid(GameController), name);
  if (!info) {
    Debug::LogWarning("settings panel: the game controller has no field " + name +
                      "; its row is left out");
    return std::nullopt;
  }
  const SavedKind kind = KindOf(def->second);
  // An empty result differs from every kind, so a field of a type that cannot be saved is refused
  // here too.
  if (KindOfField(*info) != kind) {
    Debug::LogWarning("settings panel: the game controller's field " + name + " is not a " +
                      std::string(KindName(kind)) + " like the key's default; its row is left out");
    return std::nullopt;
  }
  return RowField(key, info, kind);
}

void* RowField::Address() const {
  // The keys' fields are static; an instance field belongs to the scene's game controller.
  GameController* owner = info_->isStatic() ? nullptr : A::GC();
  // The default is visited only for its type, which Ptr needs as T; its value is not used. Find
  // has already seen the key in this table.
  return std::visit(
      [&](const auto& d) -> void* {
        using T = std::decay_t<decltype(d)>;
        return info_->Ptr<T>(owner);
      },
      GameController::Datas().at(key_));
}

SavedValue RowField::Get() const { return Load(kind_, Address()); }

bool RowField::Set(const SavedValue& value) const {
  // The write below casts the address to the type held in value, so another kind would overwrite
  // the field with the wrong type.
  if (KindOf(value) != kind_) return false;
  void* address = Address();
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        *static_cast<T*>(address) = v;
      },
      value);
  return true;
}

}  // namespace crowdpull
