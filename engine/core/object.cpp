#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstddef>
#include <cstdlib>
#include <typeinfo>
#include <vector>

namespace engine {
namespace {
int g_nextInstanceId = 1;

// Every object and component makes a life token and drops it when its last handle goes. Tokens
// come from the object arena, right after the object that makes them (engine/core/object_arena.h):
// a handle's test of its token reads memory beside the object it then uses. The arena's memory
// lives as long as the process, so a token outlives its object, and any thread that made it.
template <class T>
struct TokenAllocator {
  using value_type = T;
  TokenAllocator() = default;
  template <class U>
  TokenAllocator(const TokenAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(object_arena::Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { object_arena::Free(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const TokenAllocator<U>&) const {
    return true;
  }
};

}  // namespace

Object::Object()
    : life_(std::allocate_shared<LifeToken>(TokenAllocator<LifeToken>())),
      instanceId_(g_nextInstanceId++) {}

Object::~Object() { life_->alive = false; }

std::string Object::TypeName() const { return ShortTypeName(typeid(*this)); }

std::string ShortTypeName(const std::type_info& type) { return ShortTypeName(type.name()); }

std::string ShortTypeName(const char* mangledName) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangledName, nullptr, nullptr, &status);
  std::string full = status == 0 && demangled ? demangled : mangledName;
  std::free(demangled);
  // Drop template arguments' namespaces last; keep the outermost name readable.
  const auto angle = full.find('<');
  const std::string head = full.substr(0, angle);
  const auto colon = head.rfind("::");
  if (colon == std::string::npos) return full;
  return full.substr(colon + 2);
}

}  // namespace engine
