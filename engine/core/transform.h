#pragma once
// Transform: the placement of a scene object and its place in the hierarchy. Local values are
// stored; world values are derived through the parents on demand and remembered until this
// transform or an ancestor changes (a remembered value is the very one worked out afresh).

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

enum class Space { World, Self };

class Transform final : public Component {
 public:
  // Hierarchy.
  Transform* parent() const { return parent_; }
  Transform* root();
  int childCount() const { return int(children_.size()); }
  Transform* GetChild(int index) const;  // raises EngineError when out of range
  const std::vector<Transform*>& children() const { return children_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  void DetachChildren();
  bool IsChildOf(const Transform* ancestor) const;  // true for itself too

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();

  // Finds a child by name, or a descendant by a path of names "a/b/c" walked from this transform;
  // children marked for destroy are passed over (scene_object.h says why).
  Transform* Find(std::string_view path) const;

  // Local placement.
  const Vector3& localPosition() const { return localPosition_; }
  const Quaternion& localRotation() const { return localRotation_; }
  const Vector3& localScale() const { return localScale_; }
  void SetLocalPosition(const Vector3& v) { Assign(localPosition_, v, false); }
  void SetLocalRotation(const Quaternion& q) { Assign(localRotation_, q.normalized(), true); }
  void SetLocalScale(const Vector3& v) { Assign(localScale_, v, true); }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& e) { Assign(localRotation_, Quaternion::Euler(e), true); }

  // World placement.
  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 lossyScale() const;
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetPosition(const Vector3& v);
  void SetRotation(const Quaternion& q);
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void SetForward(const Vector3& v) { SetRotation(Quaternion::LookRotation(v)); }
  void SetUp(const Vector3& v) { SetRotation(Quaternion::FromToRotation(Vector3::up(), v)); }
  void SetRight(const Vector3& v) { SetRotation(Quaternion::FromToRotation(Vector3::right(), v)); }

  Matrix4x4 localToWorldMatrix() const;
  // Rises with every change that may move this transform in the world: a new local value here or
  // on an ancestor, or a new parent anywhere up the chain. While it reads the same, nothing moved.
  std::uint64_t placementStamp() const;
  // The same for world rotation and scale alone: rises with a new local rotation or scale here or
  // up the chain, or a new parent anywhere up the chain (not with positions).
  std::uint64_t turnStamp() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  // Rises whenever the objects below this transform change: one joins or leaves anywhere below
  // (a new parent, a destroy) or the order of some children changes. While it reads the same,
  // every descendant has the parent and sibling index it had.
  std::uint64_t subtreeStamp() const { return subtreeStamp_; }

  // Conversions: points take position, rotation and scale; directions only rotation; vectors
  // rotation and scale.
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const;
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformVector(const Vector3& v) const;

  // Motion.
  void Translate(const Vector3& delta, Space relativeTo = Space::Self);
  void Translate(const Vector3& delta, const Transform* relativeTo);
  void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
  void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up());

 private:
  friend class SceneObject;
  friend class World;
  enum Remembered : std::uint8_t { kPosition = 1, kRotation = 2, kScale = 4, kMatrix = 8 };
  // Remembered world values of one kind: valid while their bit is set and no stamp they depend
  // on, up the chain, is later than `at`.
  struct Memo {
    std::uint64_t at = 0;
    std::uint8_t bits = 0;
  };

  void DetachFromParent();
  // Stores a new local value (`turns`: a rotation or scale); one equal to the old bit for bit
  // changes nothing.
  template <class T>
  void Assign(T& field, const T& value, bool turns) {
    if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
    field = value;
    stamp_ = ++clock_;
    if (turns) turnStamp_ = stamp_;
  }
  void Reparented() { turnStamp_ = stamp_ = ++clock_; }
  // The children below this transform changed: its subtree stamp and its ancestors' rise.
  void SubtreeChanged();
  // localRotation_ as the terms of the matrix Quaternion * Vector3 works out, kept while the turn
  // stamp stays the same. Turn(v) is localRotation_ * v and TurnBack(v) is
  // Quaternion::Inverse(localRotation_) * v, bit for bit (the inverse's terms are the transpose).
  const float* Terms() const;
  Vector3 Turn(const Vector3& v) const;
  Vector3 TurnBack(const Vector3& v) const;
  // True when `what` is remembered in `memo` and still valid against `stamp`; otherwise the
  // caller works it out and sets its bit.
  static bool Remembers(Memo& memo, std::uint64_t stamp, Remembered what);

  // The fields are in the order the frame's passes use them: what moving an object and asking
  // where it is read (its place, parent, change stamps and remembered world position) come first,
  // in the object's first two cache lines (the object arena starts it on a line), the rest after.
  Vector3 localPosition_;
  Transform* parent_ = nullptr;

  // Change stamps: one clock for every transform (the engine runs on one thread); a transform's
  // stamp is the clock at its last local change or new parent, its turn stamp that of its last
  // rotation, scale or parent change.
  inline static std::uint64_t clock_ = 0;
  std::uint64_t stamp_ = ++clock_;
  std::uint64_t turnStamp_ = stamp_;
  // Position and matrix hang on every change up the chain; rotation and scale only on turns.
  mutable Memo placed_;
  mutable Vector3 worldPosition_;
  Quaternion localRotation_;

  Vector3 localScale_ = Vector3::one();
  std::vector<Transform*> children_;
  mutable Memo turned_;
  mutable std::uint64_t termsAt_ = 0;  // the turn stamp terms_ were worked out at
  mutable float terms_[9] = {};
  mutable Quaternion worldRotation_;
  mutable Vector3 worldScale_;
  mutable Matrix4x4 worldMatrix_;
  inline static std::uint64_t subtreeClock_ = 0;
  std::uint64_t subtreeStamp_ = ++subtreeClock_;
};

inline std::uint64_t Transform::placementStamp() const {
  std::uint64_t stamp = stamp_;
  for (const Transform* t = parent_; t; t = t->parent_)
    stamp = stamp > t->stamp_ ? stamp : t->stamp_;
  return stamp;
}

inline std::uint64_t Transform::turnStamp() const {
  std::uint64_t stamp = turnStamp_;
  for (const Transform* t = parent_; t; t = t->parent_)
    stamp = stamp > t->turnStamp_ ? stamp : t->turnStamp_;
  return stamp;
}

}  // namespace engine
