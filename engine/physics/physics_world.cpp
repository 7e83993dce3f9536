#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cstring>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"

namespace engine {
namespace {

// Comparing bits lets a NaN equal itself, so such a volume is not reshaped on each sync; 0 and -0
// differ, which costs one extra reshape.
bool SameBits(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// What a collider's shape is worked out from besides its centre: a box's size, a sphere's radius
// (in x). Read straight from the field, so a resized volume shows without working it out.
Vector3 ShapeSize(const Collider& c) {
  if (c.shapeKind() == ShapeKind::Sphere)
    return Vector3(static_cast<const SphereCollider&>(c).radius, 0, 0);
  return static_cast<const BoxCollider&>(c).size;
}

// The sync reads each collider, its object and its transform, scattered over the heap: they are
// asked for some slots ahead, each once the one before it has had time to arrive.
void Prefetch(Collider* const* colliders, std::uint32_t slot, std::uint32_t count) {
  constexpr std::uint32_t kCollider = 16, kObject = 8;
  if (slot + kCollider < count)
    if (const Collider* c = colliders[slot + kCollider]) {
      // Its fields reach into a second cache line.
      __builtin_prefetch(c);
      __builtin_prefetch(reinterpret_cast<const char*>(c) + 64);
    }
  if (slot + kObject < count)
    if (const Collider* c = colliders[slot + kObject]; c && c->gameObject()) {
      __builtin_prefetch(c->gameObject());
      __builtin_prefetch(c->gameObject()->transform());
    }
}

}  // namespace

// Components hold a raw pointer back to this world, which must not outlast it. Removed colliders
// leave null slots, while bodies_ has no gaps.
PhysicsWorld::~PhysicsWorld() {
  for (Collider* c : colliders_)
    if (c) c->physics_ = nullptr;
  for (RigidBody* b : bodies_) b->physics_ = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Membership

void PhysicsWorld::Add(Collider* collider) {
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
    colliders_[slot] = collider;
    proxies_[slot] = Proxy{};
    // Invalid inputs force a full reshape at the first sync; until then the slot still holds the
    // previous collider's shape, hidden by its zero flags.
    inputs_[slot] = ShapeInputs{};
    Changed(slot);
  } else {
    slot = std::uint32_t(colliders_.size());
    colliders_.push_back(collider);
    proxies_.emplace_back();
    shapes_.emplace_back();
    boxes_.emplace_back();
    inputs_.emplace_back();
    versions_.push_back(1);
  }
  collider->physics_ = this;
  collider->slot_ = int(slot);
  ++colliderCount_;
}

void PhysicsWorld::Remove(Collider* collider) {
  if (collider->physics_ != this) return;
  const auto slot = std::uint32_t(collider->slot_);
  colliders_[slot] = nullptr;
  proxies_[slot] = Proxy{};
  Changed(slot);
  rolesChanged_ = true;
  queryGridDirty_ = true;
  scanGridReady_ = false;
  releasedSlots_.push_back(slot);
  collider->physics_ = nullptr;
  collider->slot_ = -1;
  --colliderCount_;
}

void PhysicsWorld::Add(RigidBody* body) {
  body->physics_ = this;
  body->index_ = int(bodies_.size());
  bodies_.push_back(body);
  pendingBodies_.push_back(body);
}

void PhysicsWorld::Remove(RigidBody* body) {
  if (body->physics_ != this) return;
  // A body left in this list would be dereferenced by the next AdoptPendingBodies.
  std::erase(pendingBodies_, body);
  if (SceneObject* owner = body->gameObject(); owner && bodyOfObject_.Get(owner) == body) {
    bodyOfObject_.Erase(owner);
    // Makes each live collider look up its body again at the next sync instead of keeping the
    // removed one.
    ++bodyVersion_;
    // Another body on the same object takes over.
    for (auto& c : owner->components())
      if (auto* other = ComponentCast<RigidBody>(c.get()); other && other != body) {
        bodyOfObject_.Set(owner, other);
        break;
      }
  }
  const auto index = std::size_t(body->index_);
  // The last body fills the gap: removing A from A, B, C leaves C, B. When the removed body is
  // itself last, the line below rewrites its own index, so the reset to -1 must come after.
  bodies_[index] = bodies_.back();
  bodies_[index]->index_ = int(index);
  bodies_.pop_back();
  body->physics_ = nullptr;
  body->index_ = -1;
}

void PhysicsWorld::OnComponentDestroyed(Component& component) {
  if (auto* collider = ComponentCast<Collider>(&component)) {
    Remove(collider);
  } else if (auto* body = ComponentCast<RigidBody>(&component)) {
    Remove(body);
  }
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsWorld::FixedStep(World& world, float dt) {
  // Bodies move first so that the sync reads their new transforms. Events go last, when slots and
  // pair lists are settled, because handlers may create or destroy colliders.
  IntegrateBodies(dt);
  SyncAll();
  FindPairs();
  DiffPairs();
  // Every pair that named a released slot has now been dropped: the slots may be handed out.
  freeSlots_.insert(freeSlots_.end(), releasedSlots_.begin(), releasedSlots_.end());
  releasedSlots_.clear();
  DeliverEvents(world);
}

void PhysicsWorld::IntegrateBodies(float dt) {
  for (RigidBody* body : bodies_) {
    // A kinematic body has work only when a move is pending.
    const bool idle = body->isKinematic && !body->pendingPosition_ && !body->pendingRotation_;
    if (idle || !body->gameObject() || !body->gameObject()->activeInHierarchy()) continue;
    body->Integrate(gravity_, dt);
  }
}

void PhysicsWorld::SyncTransforms() { SyncAll(); }

void PhysicsWorld::SyncAll() {
  AdoptPendingBodies();
  const auto count = std::uint32_t(colliders_.size());
  live_.resize(count);
  triggers_.resize(count);
  std::uint32_t* live = live_.data();
  std::uint32_t* triggers = triggers_.data();
  std::size_t liveCount = 0, triggerCount = 0;
  SyncPass pass{colliders_.data(), proxies_.data(), inputs_.data(),
                versions_.data(),  bodyVersion_,    !bodies_.empty()};
  for (std::uint32_t slot = 0; slot < count; ++slot) {
    Prefetch(pass.colliders, slot, count);
    const std::uint8_t flags = SyncSlot(slot, pass);
    if (!(flags & kLive)) continue;
    live[liveCount++] = slot;
    if (flags & kTrigger) triggers[triggerCount++] = slot;
  }
  live_.resize(liveCount);
  triggers_.resize(triggerCount);
  // Syncs without steps between them (queries syncing themselves) pile up repeats: past a bound
  // the indices take their members anew instead.
  if (changed_.size() > 2 * std::size_t(count) + 64) {
    changed_.clear();
    pass.roles = true;
  }
  if (pass.roles) rolesChanged_ = true;
  if (pass.any) queryGridDirty_ = true;
  if (pass.triggers) scanGridReady_ = false;
}

void PhysicsWorld::AdoptPendingBodies() {
  for (RigidBody* body : pendingBodies_)
    if (SceneObject* owner = body->gameObject(); owner && !bodyOfObject_.Get(owner)) {
      bodyOfObject_.Set(owner, body);
      ++bodyVersion_;
    }
  std::erase_if(pendingBodies_, [](RigidBody* b) { return b->gameObject() != nullptr; });
}

inline std::uint8_t PhysicsWorld::SyncSlot(std::uint32_t slot, SyncPass& pass) {
  Collider* c = pass.colliders[slot];
  Proxy& proxy = pass.proxies[slot];
  const std::uint8_t wasFlags = proxy.flags;
  SceneObject* object = c ? c->gameObject() : nullptr;
  if (!object || !c->enabled_ || !object->activeInHierarchy()) {
    if (wasFlags) {
      proxy.flags = 0;
      ++pass.versions[slot];
      changed_.push_back(slot);
      pass.roles = pass.any = true;
      pass.triggers = pass.triggers || (wasFlags & kTrigger);
    }
    return 0;
  }
  const Transform* t = object->transform();
  // The nearest body stays the same until a body comes or goes or anything changes parent.
  const std::uint64_t parents = object->world().parentVersion();
  const RigidBody* body = proxy.body;
  if (proxy.bodyVersion != pass.bodyVersion || proxy.parentVersion != parents) {
    body = pass.anyBodies ? NearestBody(t) : nullptr;
    proxy.bodyVersion = pass.bodyVersion;
    proxy.parentVersion = parents;
  }
  // The shape is worked out again only when the transform or the volume's own fields changed,
  // and only shifted when nothing but positions changed.
  ShapeInputs& in = pass.inputs[slot];
  const std::uint64_t placement = t->placementStamp();
  const Vector3 size = ShapeSize(*c);
  const bool sameVolume = in.valid && SameBits(in.center, c->center) && SameBits(in.size, size);
  bool changed = false;
  if (!sameVolume || in.placement != placement) {
    const Transform* parent = t->parent();
    const bool onlyMoved = sameVolume && in.turn == t->turnStamp();
    if (onlyMoved && !parent) {
      // A root object that only moved (men, most of the time): the shape shifts with it.
      Shift(slot, t->localPosition(), in);
    } else if (onlyMoved && in.childOfRoot && SameBits(in.local, t->localPosition())) {
      // As Transform::position works it out (the same operations, so the same bits). The turned
      // term is worked out the first time it is needed: a child that moves on its own every
      // step (its local position changes) never needs it.
      if (!in.turnedKnown) {
        in.turned = parent->TransformVector(in.local);
        in.turnedKnown = true;
      }
      Shift(slot, parent->localPosition() + in.turned, in);
    } else {
      Reshape(slot, *c, *t, size, sameVolume);
    }
    in.placement = placement;
    changed = true;
  }
  const auto flags = std::uint8_t(kLive | (c->isTrigger ? kTrigger : 0));
  if (flags != wasFlags || body != proxy.body) {
    proxy.body = body;
    proxy.flags = flags;
    changed = pass.roles = true;
  }
  if (changed) {
    ++pass.versions[slot];
    changed_.push_back(slot);
    pass.any = true;
    pass.triggers = pass.triggers || ((flags | wasFlags) & kTrigger);
  }
  return flags;
}

const RigidBody* PhysicsWorld::NearestBody(const Transform* t) const {
  // Starts at the object itself, so its own body wins over a parent's.
  for (const Transform* at = t; at; at = at->parent())
    if (auto* body = static_cast<const RigidBody*>(bodyOfObject_.Get(at->gameObject())))
      return body;
  return nullptr;
}

void PhysicsWorld::Reshape(std::uint32_t slot, const Collider& c, const Transform& t,
                           const Vector3& size, bool sameVolume) {
  ShapeInputs& inputs = inputs_[slot];
  WorldShape& shape = shapes_[slot];
  const bool root = !t.parent();
  const std::uint64_t turn = t.turnStamp();
  if (!sameVolume || inputs.turn != turn) {
    shape = root ? c.ShapeAtOrigin(t.localRotation(), t.localScale())
                 : c.ShapeAtOrigin(t.rotation(), t.lossyScale());
    inputs = ShapeInputs{0, turn, c.center, size, shape.center, shape.reach(), true};
  }
  const Transform* parent = t.parent();
  inputs.childOfRoot = parent && !parent->parent();
  inputs.local = t.localPosition();
  inputs.turnedKnown = false;
  Shift(slot, root ? t.localPosition() : t.position(), inputs);
}

void PhysicsWorld::Shift(std::uint32_t slot, const Vector3& position, const ShapeInputs& inputs) {
  // As ShapeAt places it, and as WorldShape::bounds() boxes it.
  WorldShape& shape = shapes_[slot];
  shape.center = position + inputs.offset;
  boxes_[slot] = {shape.center - inputs.reach, shape.center + inputs.reach};
}

}  // namespace engine
