/*
 * Keeps one process-wide table of field descriptions, searched linearly by owner type and name.
 */
#include "game/frame/field.h"

#include <deque>

namespace crowdpull {
namespace {

// A deque keeps the addresses of registered descriptions stable.
std::deque<FieldInfo>& Table() {
  // Created on first use, so static initialisers in other source files can register fields in any
  // order.
  static std::deque<FieldInfo> table;
  return table;
}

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
