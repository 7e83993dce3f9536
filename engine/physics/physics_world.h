#pragma once
// PhysicsWorld: the physics system of a world (World::System<PhysicsWorld>(), one of the standard
// systems; colliders and rigid bodies join the current world's one when they are created).
//
// Every physics step it
//   1. applies pending moves and integrates the dynamic rigid bodies,
//   2. reads every collider's placement from its transform (so objects moved by setting their
//      transform are seen where they are now),
//   3. finds the overlapping pairs that count and compares them with the last step's,
//   4. delivers OnTriggerExit for pairs that stopped touching, then OnTriggerEnter for new ones.
//
// A pair counts when at least one collider is a trigger, both are enabled on objects active in
// the hierarchy, at least one belongs to a rigid body and they do not belong to the same body.
// A pair that stops counting for any other reason than no longer touching (a collider disabled,
// deactivated or destroyed, both now on one body …) is forgotten without an exit, so it enters
// anew once it counts again. Events go to the behaviours on each collider's object and, where it
// differs, on the object of that collider's rigid body, with the other collider as argument; they
// reach disabled behaviours too (so a trigger can switch a component back on), but never those
// of inactive objects.
//
// Queries see the colliders as they were placed at the last physics step (or the last
// SyncTransforms()); colliders created since take part from then on. Enabled flags, activity and
// layers are read as they are now. With autoSyncTransforms every query syncs first.
//
// Broadphase: the triggers are filed in two indices kept between steps (see TriggerIndex): those
// of the body holding most of them (a crowd; pairs within one body never count) and all others.
// A collider whose shape, body and flags are as they were keeps its filing; the placement stamps
// of the transforms tell which colliders to work out again. Colliders look up the triggers they
// may meet: everything off the crowd among the others' triggers, and either the crowd's members
// among the others' triggers (a crowd on the move) or the others among the crowd's (a crowd that
// stands, such as the volumes along a track). A group of colliders first takes the members
// near all of them together. Cost grows about linearly with the colliders. However the pairs are
// found, the events of a step go out in the order of one plain scan of a single grid of every
// trigger (see OrderFoundPairs).

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/system.h"
#include "engine/math/math.h"
#include "engine/physics/collision.h"
#include "engine/physics/flat_set.h"
#include "engine/physics/shapes.h"
#include "engine/physics/spatial_hash.h"
#include "engine/physics/trigger_index.h"

namespace engine {

class Behaviour;
class Collider;
class RigidBody;
class Transform;

class PhysicsWorld final : public EngineSystem {
 public:
  PhysicsWorld() = default;
  ~PhysicsWorld() override;

  void FixedStep(World& world, float dt) override;
  void OnComponentDestroyed(Component& component) override;

  const Vector3& gravity() const { return gravity_; }
  void SetGravity(const Vector3& gravity) { gravity_ = gravity; }
  bool autoSyncTransforms = false;

  // Brings the query view up to date with every collider's transform, enabled flag and activity.
  void SyncTransforms();

  // Queries (see Physics for the public face). Results come in collider creation order.
  void Overlap(const WorldShape& shape, int layerMask, bool includeTriggers,
               std::vector<Collider*>& out);
  bool Check(const WorldShape& shape, int layerMask, bool includeTriggers);
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
               bool includeTriggers, RaycastHit* nearest, std::vector<RaycastHit>* all);

  // Membership, called by the components themselves.
  void Add(Collider* collider);
  void Remove(Collider* collider);
  void Add(RigidBody* body);
  void Remove(RigidBody* body);

  std::size_t colliderCount() const { return colliderCount_; }
  // Pairs touching at the last step.
  std::size_t pairCount() const { return pairs_->size(); }
  // Pairs that started and stopped touching at the last step.
  std::size_t lastEnterCount() const { return enters_.size(); }
  std::size_t lastExitCount() const { return exits_.size(); }

 private:
  enum Flags : std::uint8_t { kLive = 1, kTrigger = 2 };
  struct Proxy {
    const RigidBody* body = nullptr;  // the body the collider belonged to at the last sync
    std::uint8_t flags = 0;           // 0 until synced: not seen by queries or pairs
    // `body` stays right while no body is added or removed and no object changes parent.
    std::uint32_t bodyVersion = 0;
    std::uint64_t parentVersion = 0;
  };
  // What a slot's shape was worked out from. While the volume's own fields and the transform's
  // turn stamp stay the same, so do the shape's size and axes, its centre's offset from the
  // object's position and its box's reach: a moved object only shifts them.
  // For a child of a root object, its position is the parent's position plus its own local
  // position turned and scaled by the parent, and that term too stays while the turn stamp and
  // the local position do: a child that only moved with its parent (the men of a crowd) shifts
  // without asking its transform.
  struct ShapeInputs {
    std::uint64_t placement = 0;  // the transform's placementStamp()
    std::uint64_t turn = 0;       // and its turnStamp()
    Vector3 center, size;         // the collider's own fields
    Vector3 offset, reach;        // the centre from the position, half the box's extent
    bool valid = false;
    bool childOfRoot = false;  // local below holds (while the turn stamp stays, the parents
                               // stay the same), and turned too once known
    bool turnedKnown = false;
    Vector3 local, turned;  // the local position, and the parent's turn of it
  };
  struct TriggerEvent {
    Ref<Collider> a, b;
    bool enter;
  };

  static std::uint64_t Key(std::uint32_t a, std::uint32_t b) {
    return a < b ? (std::uint64_t(a) << 32) | b : (std::uint64_t(b) << 32) | a;
  }

  void IntegrateBodies(float dt);
  // Brings every slot's proxy, shape and box up to date with its collider and transform, and
  // lists the live slots and the trigger slots.
  void SyncAll();
  void AdoptPendingBodies();  // bodies added before their object was set up
  // One sync's raw views of the slot arrays (nothing in a sync adds or removes colliders) and
  // what it found changed.
  struct SyncPass {
    Collider* const* colliders;
    Proxy* proxies;
    ShapeInputs* inputs;
    std::uint64_t* versions;
    std::uint32_t bodyVersion;
    bool anyBodies;
    bool any = false;       // some slot's shape, box or role changed
    bool roles = false;     // some slot came, went, or changed trigger flag or body
    bool triggers = false;  // some trigger changed, came or went
  };
  // Syncs one slot; returns its flags (0 when it takes no part).
  std::uint8_t SyncSlot(std::uint32_t slot, SyncPass& pass);
  const RigidBody* NearestBody(const Transform* t) const;
  // Works out a slot's shape and box again (only shifts them when just the position changed).
  void Reshape(std::uint32_t slot, const Collider& c, const Transform& t, const Vector3& size,
               bool sameVolume);
  // Places a slot's shape and box, as worked out from `inputs`, for its object at `position`.
  void Shift(std::uint32_t slot, const Vector3& position, const ShapeInputs& inputs);
  void Changed(std::uint32_t slot) {
    ++versions_[slot];
    changed_.push_back(slot);
  }
  void SplitTriggers();
  void FindPairs();
  // Colliders that look up triggers together: the box around them all, and their body when
  // they share one.
  struct Lookers {
    std::span<const std::uint32_t> slots;
    Aabb box;
    const RigidBody* body = nullptr;
    bool oneBody = true;
  };
  Lookers Gather(std::span<const std::uint32_t> slots) const;
  template <class Accept>
  void Match(const Lookers& lookers, const TriggerIndex& index, Accept&& accept);
  void Consider(std::uint32_t a, std::uint32_t b);
  bool TurnedBoxesTouching(std::uint32_t a, std::uint32_t b);
  const SpatialHash& ScanGrid();
  // A slot's cell range in the scan grid, kept for a trigger while its box and the grid's cells
  // stay the same.
  CellRange ScanRange(std::uint32_t slot);
  bool ScanOversized(std::uint32_t slot);
  void OrderFoundPairs();
  bool StillCounts(std::uint32_t a, std::uint32_t b) const;
  void DiffPairs();
  void DeliverEvents(World& world);
  void Send(World& world, const Ref<Collider>& self, const Ref<Collider>& other, bool enter);
  void SendToObject(World& world, SceneObject* object, Collider* other, bool enter);
  bool Accepts(std::uint32_t slot, int layerMask, bool includeTriggers) const;
  void EnsureQueryGrid();
  template <class Visit>
  void ForCandidates(const Aabb& box, Visit&& visit);

  Vector3 gravity_{0, -9.81f, 0};

  // Colliders by slot; a destroyed collider's slot is reused only after the next step has seen
  // it empty, so a pair key never outlives its collider into a newcomer.
  std::vector<Collider*> colliders_;
  std::vector<Proxy> proxies_;
  std::vector<WorldShape> shapes_;
  std::vector<Aabb> boxes_;
  std::vector<ShapeInputs> inputs_;
  // By slot: rises whenever the slot's shape, body or flags change (or its collider goes).
  std::vector<std::uint64_t> versions_;
  std::vector<std::uint32_t> changed_;  // slots whose version rose since the last step (repeats)
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::uint32_t> releasedSlots_;
  std::size_t colliderCount_ = 0;
  bool rolesChanged_ = true;  // a slot's liveness, trigger flag or body changed since the split

  std::vector<RigidBody*> bodies_;
  std::vector<RigidBody*> pendingBodies_;  // created before their object was known
  PointerMap bodyOfObject_;                // SceneObject* -> RigidBody*
  std::uint32_t bodyVersion_ = 1;          // bumped whenever bodyOfObject_ changes

  // Per-step working sets, kept between steps for their capacity.
  std::vector<std::uint32_t> live_;
  std::vector<std::uint32_t> triggers_;
  std::vector<float> scratchSizes_;
  // The crowd: the body holding over half of the triggers, when there are enough of them to be
  // worth an index of their own. The live colliders split by it, as of the last change of roles.
  static constexpr std::size_t kCrowdMinimum = 32;
  bool hasCrowd_ = false;
  bool crowdMoving_ = false;  // many of its members changed at the last step
  const RigidBody* crowdBody_ = nullptr;
  std::vector<std::uint32_t> crowdTriggers_, crowdSolids_;  // on the crowd's body
  std::vector<std::uint32_t> others_;                       // everything else
  std::vector<std::uint32_t> otherTriggers_, otherSolids_;  // the same, split
  TriggerIndex otherIndex_, crowdIndex_;
  std::vector<std::uint32_t> near_;   // members near a whole group of lookers
  std::vector<std::uint32_t> cells_;  // scratch of the trigger indices' lookups
  // The cells of the single grid whose scan the events' order follows, worked out when needed
  // and kept while no trigger changes (their size is the median of the triggers' sizes).
  SpatialHash scanGrid_;
  bool scanGridReady_ = false;
  float scanMedian_ = std::numeric_limits<float>::quiet_NaN();  // the triggers' median size
  struct KeptRange {
    CellRange range;
    float cellSize = 0;
    std::uint64_t version = 0;  // the slot's version it was worked out at (0: never)
  };
  std::vector<KeptRange> scanRanges_;  // by slot
  std::vector<std::uint64_t> found_;
  struct FoundPair {
    std::uint64_t key;
    int pass;  // 0: an oversized trigger's, 1: the cell scan's
    std::uint32_t finder;
    int z, y, x;  // the cell it is taken in (kNoCell: before every cell)
    std::uint32_t other;
  };
  static constexpr int kNoCell = std::numeric_limits<int>::min();
  void PlaceInScanCell(FoundPair& p);
  void GroupByFinder();
  std::vector<FoundPair> ordered_, grouped_;
  std::vector<std::uint32_t> groupStarts_;
  PairSet pairSets_[2];
  PairSet* pairs_ = &pairSets_[0];
  PairSet* nextPairs_ = &pairSets_[1];
  std::vector<std::uint64_t> exits_, enters_;
  std::vector<TriggerEvent> events_;
  std::vector<Ref<Behaviour>> receivers_;

  // Queries.
  bool queryGridDirty_ = true;
  SpatialHash queryGrid_;
  std::vector<std::uint32_t> visited_;
  std::uint32_t visitStamp_ = 0;
  std::vector<std::uint32_t> hits_;
};

}  // namespace engine
