#pragma once
// Fields of a component that tools (the inspector) show and edit by name. C++ has no reflection,
// and the engine does not know which members a component lets tools touch: a layer above it that
// keeps such a list (the game's field registry) installs a lister, and tools ask ListFields.

#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

struct FieldRef {
  std::string name;
  std::type_index type;
  void* address;  // the field itself: inside the component, or a static one of its class

  // The field as a V, or null when it is of another type.
  template <class V>
  V* As() const {
    return type == std::type_index(typeid(V)) ? static_cast<V*>(address) : nullptr;
  }
};

using FieldLister = std::vector<FieldRef> (*)(Component& component);

// Installs the lister (one per process; a later call replaces it, null removes it).
void SetFieldLister(FieldLister lister);
// The fields listed for the component's own type, in their listed order; none without a lister.
std::vector<FieldRef> ListFields(Component& component);

}  // namespace engine
