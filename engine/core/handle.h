#pragma once
// Ref<T>: a weak handle to an engine object. It tests false once the object is destroyed;
// dereferencing an empty or dead handle raises an EngineError instead of touching freed memory.

#include <memory>
#include <string>

#include "engine/core/error.h"
#include "engine/core/object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object), life_(object ? object->life() : nullptr) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : ptr_(other.ptr_), life_(other.life_) {}

  explicit operator bool() const { return ptr_ && life_->alive; }
  bool alive() const { return static_cast<bool>(*this); }

  // The object, or nullptr when empty or destroyed.
  T* get() const { return *this ? ptr_ : nullptr; }
  // The object; raises when empty or destroyed.
  T& operator*() const { return *checked(); }
  T* operator->() const { return checked(); }

  // The pointer this handle was made from, alive or not; for identity comparisons only.
  const T* raw() const { return ptr_; }

  void reset() { *this = Ref(); }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return get() == other.get();
  }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  template <class U>
  friend class Ref;

  T* checked() const {
    if (!ptr_) throw EngineError("null reference: the handle was never set");
    if (!life_->alive) throw EngineError("the object was destroyed but is still being accessed");
    return ptr_;
  }

  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

template <class T>
bool IsAlive(const Ref<T>& ref) {
  return static_cast<bool>(ref);
}

}  // namespace engine
