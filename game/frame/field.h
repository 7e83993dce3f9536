#pragma once
// Fields by name: a class lists the fields it lets tools read and write by name (the settings
// panel, the debounced VarTimeSet). C++ has no reflection, so each class registers its fields once,
// in the source file that defines its members:
//
//   static const bool kFields = (FieldRegistry::AddStatic<GameController>("Score", &Score), ...);
//
// A::Field(a, name) then finds the description of the field `name` of a's type. The registry also
// lists a component's fields for the engine's tools (engine::ListFields), so the inspector shows
// and edits every registered field of the selected object's components.

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace crowdpull {

class FieldInfo {
 public:
  using Address = std::function<void*(void* object)>;
  FieldInfo(std::type_index owner, std::string name, std::type_index type, bool isStatic,
            Address address)
      : owner_(owner),
        name_(std::move(name)),
        type_(type),
        isStatic_(isStatic),
        address_(std::move(address)) {}

  const std::string& name() const { return name_; }
  std::type_index type() const { return type_; }
  std::type_index owner() const { return owner_; }
  bool isStatic() const { return isStatic_; }
  template <class V>
  bool Is() const {
    return type_ == std::type_index(typeid(V));
  }

  // The field inside `object` (ignored, and may be null, for a static field); nullptr when the
  // field is not of type V or `object` is not of the type the field was registered on.
  template <class V, class C>
  V* Ptr(C* object) const {
    if (!Is<V>()) return nullptr;
    if (isStatic_) return static_cast<V*>(address_(nullptr));
    if (!object || std::type_index(typeid(C)) != owner_) return nullptr;
    return static_cast<V*>(address_(static_cast<void*>(object)));
  }
  // The field inside `object`, which must point at the most derived object of the owner type
  // (ignored for a static field).
  void* AddressIn(void* object) const { return address_(isStatic_ ? nullptr : object); }

 private:
  std::type_index owner_;
  std::string name_;
  std::type_index type_;
  bool isStatic_;
  Address address_;
};

class FieldRegistry {
 public:
  template <class C, class V>
  static bool Add(std::string_view name, V C::*member) {
    Register(FieldInfo(typeid(C), std::string(name), typeid(V), false,
                       [member](void* o) -> void* { return &(static_cast<C*>(o)->*member); }));
    return true;
  }
  template <class C, class V>
  static bool AddStatic(std::string_view name, V* address) {
    Register(FieldInfo(typeid(C), std::string(name), typeid(V), true,
                       [address](void*) -> void* { return address; }));
    return true;
  }

  // The field `name` registered on `owner`, or nullptr.
  static const FieldInfo* Find(std::type_index owner, std::string_view name);
  // Every field registered on `owner`, in registration order.
  static std::vector<const FieldInfo*> All(std::type_index owner);

 private:
  static void Register(FieldInfo info);
};

}  // namespace crowdpull
