#pragma once
// Object: the base of everything the engine owns and hands out weak handles to (scene objects and
// their components). Each object carries a life token shared with its handles; destroying the
// object clears the token, so every handle to it tests false from then on.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object_arena.h"

namespace engine {

struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Objects and components are made in the object arena, which keeps them close together.
  static void* operator new(std::size_t bytes) { return object_arena::Allocate(bytes); }
  static void operator delete(void* block, std::size_t bytes) noexcept {
    object_arena::Free(block, bytes);
  }

  virtual const std::string& name() const = 0;
  int GetInstanceID() const { return instanceId_; }

  // False once the object has been destroyed (its memory may already be gone: ask a handle).
  bool alive() const { return life_->alive; }
  const std::shared_ptr<LifeToken>& life() const { return life_; }

  // The type's short name without namespaces ("Transform", "LevelSpawner").
  std::string TypeName() const;

 protected:
  void MarkDead() { life_->alive = false; }

 private:
  std::shared_ptr<LifeToken> life_;
  int instanceId_;
};

std::string ShortTypeName(const std::type_info& type);
// The same from a type's mangled name (std::type_index::name()).
std::string ShortTypeName(const char* mangledName);

}  // namespace engine
