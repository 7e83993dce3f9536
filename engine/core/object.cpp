#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace engine {
namespace {
int g_nextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<LifeToken>()), instanceId_(g_nextInstanceId++) {}

Object::~Object() { life_->alive = false; }

std::string Object::TypeName() const { return ShortTypeName(typeid(*this)); }

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string full = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  // Drop template arguments' namespaces last; keep the outermost name readable.
  const auto angle = full.find('<');
  const std::string head = full.substr(0, angle);
  const auto colon = head.rfind("::");
  if (colon == std::string::npos) return full;
  return full.substr(colon + 2);
}

}  // namespace engine
