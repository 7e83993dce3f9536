#include "game/frame/field.h"

#include <deque>

#include "engine/core/component.h"
#include "engine/core/field_list.h"

namespace crowdpull {
namespace {

// A deque keeps the addresses of registered descriptions stable.
std::deque<FieldInfo>& Table() {
  // Created on first use, so static initialisers in other source files can register fields in any
  // order.
  static std::deque<FieldInfo> table;
  return table;
}

// What the engine's tools see of a component: every field registered on its own type.
std::vector<engine::FieldRef> ListRegistered(engine::Component& component) {
  std::vector<engine::FieldRef> refs;
  void* object = dynamic_cast<void*>(&component);  // the most derived object, the owner type's
  for (const FieldInfo* info : FieldRegistry::All(typeid(component)))
    refs.push_back({info->name(), info->type(), info->AddressIn(object)});
  return refs;
}

const bool kListerInstalled = (engine::SetFieldLister(&ListRegistered), true);

}  // namespace

void FieldRegistry::Register(FieldInfo info) {
  for (FieldInfo& existing : Table()) {
    if (existing.owner() == info.owner() && existing.name() == info.name()) {
      // Overwriting in place keeps the registration order and any pointer already handed out.
      existing = std::move(info);
      return;
    }
  }
  Table().push_back(std::move(info));
}

const FieldInfo* FieldRegistry::Find(std::type_index owner, std::string_view name) {
  for (const FieldInfo& info : Table())
    if (info.owner() == owner && info.name() == name) return &info;
  return nullptr;
}

std::vector<const FieldInfo*> FieldRegistry::All(std::type_index owner) {
  std::vector<const FieldInfo*> all;
  for (const FieldInfo& info : Table())
    if (info.owner() == owner) all.push_back(&info);
  return all;
}

}  // namespace crowdpull
