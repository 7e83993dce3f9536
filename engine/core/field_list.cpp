/*
 * Keeps one process-wide function pointer, null at first, and answers field queries through it, or
 * with an empty list.
 */
#include "engine/core/field_list.h"

namespace engine {
namespace {

FieldLister& Installed() {
  static FieldLister lister = nullptr;
  return lister;
}

}  // namespace

void SetFieldLister(FieldLister lister) { Installed() = lister; }

std::vector<FieldRef> ListFields(Component& component) {
  const FieldLister lister = Installed();
  return lister ? lister(component) : std::vector<FieldRef>{};
}

}  // namespace engine
