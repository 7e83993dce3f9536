#pragma once
// ComponentCast<T>: a dynamic_cast of a component that remembers its answer per dynamic type.
// GetComponent runs for many objects every frame, and each dynamic_cast walks the class tree
// comparing type names; here a repeat question costs one table look-up.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/core/component.h"

namespace engine {
namespace detail {

// Answers for casts to T: a direct-mapped table of dynamic types, each slot holding the address
// of the type's type_info with the answer in its lowest bit (type_info objects are
// pointer-aligned). Two types sharing a slot only cost extra dynamic_casts; the table is roomy
// and the address well mixed, since a game has a few hundred component types. Relaxed atomics
// keep concurrent worlds on other threads well-defined.
template <class T>
struct CastAnswers {
  static constexpr int kSlotBits = 8;
  static constexpr std::size_t kSlots = std::size_t(1) << kSlotBits;
  static inline std::atomic<std::uintptr_t> slots[kSlots] = {};
  static std::size_t SlotOf(std::uintptr_t key) {
    return std::size_t((std::uint64_t(key) * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
  }
};

}  // namespace detail

template <class T>
T* ComponentCast(Component* component) {
  if constexpr (std::is_base_of_v<std::remove_cv_t<T>, Component>) {
    return component;
  } else {
    // Bound to a reference first: GCC 12 takes the static type for `&typeid(*component)` used
    // directly in a cast inside a template.
    const std::type_info& type = typeid(*component);
    const auto key = reinterpret_cast<std::uintptr_t>(&type);
    using Answers = detail::CastAnswers<std::remove_cv_t<T>>;
    auto& slot = Answers::slots[Answers::SlotOf(key)];
    const std::uintptr_t seen = slot.load(std::memory_order_relaxed);
    if ((seen & ~std::uintptr_t(1)) == key) {
      if (!(seen & 1)) return nullptr;
      // Known to be a T: a plain downcast where the language allows one.
      if constexpr (requires(Component * c) { static_cast<T*>(c); })
        return static_cast<T*>(component);
      else
        return dynamic_cast<T*>(component);
    }
    T* result = dynamic_cast<T*>(component);
    slot.store(key | (result ? 1u : 0u), std::memory_order_relaxed);
    return result;
  }
}

}  // namespace engine
