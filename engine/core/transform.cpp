/*
 * Keeps the parent and child links of the scene tree and converts between local and world space.
 * The local values are the source; the getters derive world values through the parents and
 * remember them in memos, which Remembers checks against change stamps. World setters turn their
 * argument into the parent's space and hand it to the local setters. A change of parent has to
 * keep the sibling lists, the world's root list and the change stamps in step, and may also change
 * the object's activity.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <string>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Zero has no inverse and gives 0 instead of an infinity: (2, 0, 4) becomes (0.5, 0, 0.25). What
// was flattened on that axis cannot be recovered.
Vector3 SafeInverse(const Vector3& s) {
  auto inv = [](float v) { return v == 0 ? 0.0f : 1.0f / v; };
  return Vector3(inv(s.x), inv(s.y), inv(s.z));
}

}  // namespace

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= int(children_.size()))
    throw EngineError("child index " + std::to_string(index) + " is out of range: '" + name() +
                      "' has " + std::to_string(children_.size()) + " children");
  return children_[size_t(index)];
}

// A transform counts as its own child here; SetParent relies on that to refuse making an object
// its own parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

// One new tick marks this transform and all its ancestors, so a change deep in the tree shows at
// each level above it.
void Transform::SubtreeChanged() {
  const std::uint64_t now = ++subtreeClock_;
  for (Transform* t = this; t; t = t->parent_) t->subtreeStamp_ = now;
}

void Transform::DetachFromParent() {
  gameObject()->world().HierarchyChanged();
  if (parent_) {
    // The old ancestors are stamped while parent_ still leads to them.
    parent_->SubtreeChanged();
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
    Reparented();
  } else {
    gameObject()->world().RootsChanged(gameObject(), false);
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) {
    Debug::LogError("cannot make '" + parent->name() + "' the parent of its own ancestor '" +
                    name() + "'");
    return;
  }
  const bool wasActive = gameObject()->activeInHierarchy();
  // The world values are taken before the links change, as the getters work through the current
  // parent.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();

  DetachFromParent();
  parent_ = parent;
  if (parent_) Reparented();
  gameObject()->world().HierarchyChanged();
  if (parent_) {
    parent_->children_.push_back(this);
    parent_->SubtreeChanged();
  } else {
    gameObject()->world().RootsChanged(gameObject(), true);
  }
  if (worldPositionStays) {
    SetPositionAndRotation(worldPos, worldRot);
    // lossyScale multiplies axis by axis, so the parent's share is divided out: a world scale of 6
    // under a parent of 2 becomes a local 3. Where the parent's scale is 0, the local scale
    // becomes 0 too.
    SetLocalScale(parent_ ? Vector3::Scale(worldScale, SafeInverse(parent_->lossyScale()))
                          : worldScale);
  }
  // Moving under an inactive parent, or out from under one, changes the effective activity without
  // touching the object's own flag.
  if (wasActive != gameObject()->activeInHierarchy()) {
    gameObject()->PropagateActivity();
    gameObject()->world().FlushDestroysBetweenFrames();
  }
}

void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->SetParent(nullptr);
}

int Transform::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : std::vector<Transform*>();
  if (!parent_) {
    const auto& roots = gameObject()->world().roots();
    return int(std::find(roots.begin(), roots.end(), gameObject()) - roots.begin());
  }
  return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    gameObject()->world().RootsChanged(gameObject(), false);
    auto& roots = gameObject()->world().roots_;
    index = std::clamp(index, 0, int(roots.size()));
    roots.insert(roots.begin() + index, gameObject());
    return;
  }
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // Clamped after the removal, so the index is the place in the finished list: moving a in [a, b,
  // c] to 5 leaves [b, c], clamps to 2 and gives [b, c, a].
  index = std::clamp(index, 0, int(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
  parent_->SubtreeChanged();
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// The huge index is clamped to the end of the list by SetSiblingIndex.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  // An empty path skips the loop and returns this transform itself.
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const Transform* next = nullptr;
    // The first match is final: with two children named "a", the path "a/b" looks only under the
    // first. Inactive children match as well.
    for (const Transform* child : at->children_)
      if (child->name() == segment && !child->gameObject()->markedForDestroy_) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<Transform*>(at);
}

// Tells whether the value flagged by `what` still holds. A stamp newer than the memo drops all its
// bits, and the caller then works its value out and sets its own bit. With memo.at 5, stamp 8 and
// clock_ 12, the first call clears the bits and moves memo.at to 12; the next call with stamp 8
// finds the caller's bit set.
bool Transform::Remembers(Memo& memo, std::uint64_t stamp, Remembered what) {
  if (stamp > memo.at) {
    memo.bits = 0;
    memo.at = clock_;
    return false;
  }
  return memo.bits & what;
}

// The terms are the rotation matrix of localRotation_, row by row, rebuilt when turnStamp_ differs
// from the one they were made for. They need a unit quaternion. A quarter turn about z (z = w =
// 0.7071) has zz = wz = 1, which gives the rows (0, -1, 0), (1, 0, 0), (0, 0, 1), so Turn takes
// (1, 0, 0) to (0, 1, 0).
const float* Transform::Terms() const {
  if (termsAt_ != turnStamp_) {
    // As Quaternion * Vector3 works them out.
    const Quaternion& q = localRotation_;
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    const float terms[9] = {1.0f - (yy + zz), xy - wz, xz + wy, xy + wz,         1.0f - (xx + zz),
                            yz - wx,          xz - wy, yz + wx, 1.0f - (xx + yy)};
    std::copy(terms, terms + 9, terms_);
    termsAt_ = turnStamp_;
  }
  return terms_;
}

Vector3 Transform::Turn(const Vector3& v) const {
  const float* m = Terms();
  return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
          m[6] * v.x + m[7] * v.y + m[8] * v.z};
}

// The conjugate's terms come out as the transpose: (-x) * (-2y) is x * 2y, xy - (-wz) is
// xy + wz, and so on, exactly.
Vector3 Transform::TurnBack(const Vector3& v) const {
  const float* m = Terms();
  return {m[0] * v.x + m[3] * v.y + m[6] * v.z, m[1] * v.x + m[4] * v.y + m[7] * v.z,
          m[2] * v.x + m[5] * v.y + m[8] * v.z};
}

// Each world value is worked out exactly as without remembering (the same operations in the same
// order), so remembered values are bit for bit those of a fresh walk up the parents.
Vector3 Transform::position() const {
  if (!parent_) return localPosition_;
  if (!Remembers(placed_, placementStamp(), kPosition)) {
    worldPosition_ = parent_->TransformPoint(localPosition_);
    placed_.bits |= kPosition;
  }
  return worldPosition_;
}

Quaternion Transform::rotation() const {
  if (!parent_) return localRotation_;
  if (!Remembers(turned_, turnStamp(), kRotation)) {
    worldRotation_ = parent_->rotation() * localRotation_;
    turned_.bits |= kRotation;
  }
  return worldRotation_;
}

Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  // Scale shares the turned_ memo with rotation, so turnStamp() has to rise for a change of scale
  // too, here or in a parent.
  if (!Remembers(turned_, turnStamp(), kScale)) {
    worldScale_ = Vector3::Scale(parent_->lossyScale(), localScale_);
    turned_.bits |= kScale;
  }
  return worldScale_;
}

void Transform::SetPosition(const Vector3& v) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(v) : v);
}

void Transform::SetRotation(const Quaternion& q) {
  // World rotation is parent * local, so the parent's inverse must stand on the left.
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

Matrix4x4 Transform::localToWorldMatrix() const {
  // There is no shortcut for roots here, as in position(): a root's matrix has to be composed too,
  // and is remembered likewise.
  if (!Remembers(placed_, placementStamp(), kMatrix)) {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    worldMatrix_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    placed_.bits |= kMatrix;
  }
  return worldMatrix_;
}

// Scale comes first, then rotation, then the offset, then the same in each parent. Without
// rotation, position 10 and scale 2 on an axis take 3 to 16.
Vector3 Transform::TransformPoint(const Vector3& p) const {
  const Vector3 local = localPosition_ + Turn(Vector3::Scale(localScale_, p));
  return parent_ ? parent_->TransformPoint(local) : local;
}

// Undoes TransformPoint in the opposite order, starting at the root: 16 - 10 = 6, and 6 * 0.5 = 3.
// An axis with zero scale yields 0.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  const Vector3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
  return Vector3::Scale(SafeInverse(localScale_), TurnBack(local - localPosition_));
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
  // Undoes rotation alone, so the length is kept; InverseTransformVector also undoes scale.
  return Quaternion::Inverse(rotation()) * d;
}

// Like TransformPoint but without the offsets, so moving the object or a parent does not change
// the result.
Vector3 Transform::TransformVector(const Vector3& v) const {
  const Vector3 local = Turn(Vector3::Scale(localScale_, v));
  return parent_ ? parent_->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  const Vector3 local = parent_ ? parent_->InverseTransformVector(v) : v;
  return Vector3::Scale(SafeInverse(localScale_), TurnBack(local));
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::World ? delta : TransformDirection(delta)));
}

void Transform::Translate(const Vector3& delta, const Transform* relativeTo) {
  // A null relativeTo means that delta is along the world axes.
  SetPosition(position() + (relativeTo ? relativeTo->TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  const Quaternion q = Quaternion::Euler(eulers);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
  const Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
  SetRotation(Quaternion::AngleAxis(angle, worldAxis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  const Quaternion q = Quaternion::AngleAxis(angle, axis);
  // The offset from the point is turned and added back: from (3, 0, 0) about (1, 0, 0), a quarter
  // turn taking x to y leads to (1, 2, 0).
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  const Vector3 forward = worldPosition - position();
  // Closer than about a millionth of a unit there is no usable direction, so the rotation stays as
  // it is.
  if (forward.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
  LookAt(target.position(), worldUp);
}

}  // namespace engine
