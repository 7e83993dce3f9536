// Many colliders moving at random over many steps: after every step the enter/exit events heard
// so far must leave exactly the pairs a brute-force test of every pair finds touching. The
// scenes cover what the broadphase treats apart: movers each on a body of their own, a crowd of
// triggers on one moving body, a standing crowd of volumes (filed once and kept between steps,
// a few of them shifting) met by men on one body or by solids, and churn: colliders switched
// off and on, destroyed and replaced, and handed to another body. The order the events come in
// is pinned too: a hash of every event heard, taken before the broadphase's later speed-ups, so a
// faster way of finding the pairs cannot reorder what the game's callbacks see.

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "physics_fixture.h"
#include "tests/support/test_world.h"

namespace engine::physics_test {
namespace {

struct Scene {
  const char* name;
  int crowd;              // triggers (and every fourth a solid) as children of one moving body
  int movers;             // colliders each on a moving body of their own
  int moverTriggerEvery;  // every n-th mover is a trigger (1: all of them)
  int men;                // triggers as children of one moving body that stays compact
  int statics;            // bodiless triggers that stand (the first three oversized)
  int shifting;           // of those, how many are nudged every step
  bool churn;             // switch off/on, destroy and replace, re-parent now and then
};

using Balance = std::map<std::pair<Collider*, Collider*>, int>;  // enters minus exits

// Every event heard, in order, as an FNV-1a hash of (hearer, other, enter or exit), colliders
// named by the order they were made in.
struct Journal {
  std::map<Collider*, std::uint32_t> number;
  std::uint64_t hash = 14695981039346656037ull;
  void Note(Collider* self, Collider* other, bool enter) {
    for (std::uint32_t word : {number.at(self), number.at(other), std::uint32_t(enter)})
      for (int byte = 0; byte < 4; ++byte) {
        hash ^= (word >> (8 * byte)) & 0xffu;
        hash *= 1099511628211ull;
      }
  }
};

class Counter : public Behaviour {
 public:
  Balance* balance = nullptr;
  Journal* journal = nullptr;
  Collider* self = nullptr;
  void OnTriggerEnter(Collider* other) override {
    ++(*balance)[{self, other}];
    journal->Note(self, other, true);
  }
  void OnTriggerExit(Collider* other) override {
    --(*balance)[{self, other}];
    journal->Note(self, other, false);
  }
};

struct Mover {
  SceneObject* object;
  Vector3 velocity;
};

// Builds a scene, then steps it and after every step compares the events heard with a
// brute-force test of every pair.
class BruteForceCheck {
 public:
  explicit BruteForceCheck(const Scene& scene) : scene_(scene) {
    Random::InitState(7);
    if (scene.crowd) AddGroup("Crowd", scene.crowd, 12.0f, true);
    if (scene.men) AddGroup("Men", scene.men, 2.0f, false);
    for (int i = 0; i < scene.movers; ++i) {
      SceneObject* o = Object(world_, "Mover", Random::insideUnitSphere() * 12.0f);
      o->transform()->SetRotation(Random::rotation());
      Kinematic(o);
      Listen(o, Volume(o, i % scene.moverTriggerEvery == 0, 1.0f));
      movers_.push_back({o, Random::insideUnitSphere() * 4.0f});
    }
    for (int i = 0; i < scene.statics; ++i) AddStatic(i < 3);
  }

  // Runs the steps, stopping at the first mismatch.
  void Run() {
    for (int step = 0; step < 60; ++step) {
      Move();
      std::set<Collider*> churned;
      if (scene_.churn) Churn(step, churned);
      StepPhysics(world_);
      ForgetDestroyed();
      CompareWithEveryPair(step, churned);
      if (::testing::Test::HasFatalFailure()) return;
    }
    EXPECT_GT(touchingSeen_, 200) << "the scene must keep pairs touching";
  }

  std::uint64_t journalHash() const { return journal_.hash; }

 private:
  Collider* Listen(SceneObject* o, Collider* c) {
    auto* counter = o->AddComponent<Counter>();
    counter->balance = &balance_;
    counter->journal = &journal_;
    counter->self = c;
    journal_.number[c] = made_++;
    all_.push_back(c);
    return c;
  }
  Collider* Volume(SceneObject* o, bool trigger, float scale) {
    if (Random::Range(0, 2)) return Sphere(o, Random::Range(0.2f, 1.0f) * scale, trigger);
    return Box(
        o,
        Vector3(Random::Range(0.3f, 2.0f), Random::Range(0.3f, 2.0f), Random::Range(0.3f, 2.0f)) *
            scale,
        trigger);
  }
  // A moving body whose members spread around it (every fourth a solid, `withSolids`).
  void AddGroup(const char* name, int count, float spread, bool withSolids) {
    SceneObject* body = Object(world_, name, Random::insideUnitSphere() * 6.0f);
    body->transform()->SetRotation(Random::rotation());
    Kinematic(body);
    groups_.push_back(body);
    movers_.push_back({body, Random::insideUnitSphere() * 4.0f});
    for (int i = 0; i < count; ++i) {
      SceneObject* o = Object(world_, "Member",
                              body->transform()->position() + Random::insideUnitSphere() * spread,
                              body->transform());
      Listen(o, Volume(o, !withSolids || i % 4 != 0, 1.0f));
    }
  }
  void AddStatic(bool oversized) {
    SceneObject* o = Object(world_, "Static", Random::insideUnitSphere() * 12.0f);
    o->transform()->SetRotation(Random::rotation());
    const float size = oversized ? 30.0f : Random::Range(0.5f, 3.0f);
    Listen(o, Box(o, {size, size * 0.2f, size}, true));
    statics_.push_back(o);
  }

  // Movers bounce inside the box of ±12; the last few statics shift.
  void Move() {
    for (Mover& m : movers_) {
      Vector3 p = m.object->transform()->position() + m.velocity * 0.02f;
      for (int a = 0; a < 3; ++a)
        if (std::fabs(p[a]) > 12) m.velocity[a] = -m.velocity[a];
      m.object->transform()->SetPosition(p);
    }
    for (int i = 0; i < scene_.shifting && i < int(statics_.size()); ++i) {
      Transform* t = statics_[statics_.size() - 1 - std::size_t(i)]->transform();
      t->SetPosition(t->position() + Vector3(0.05f, 0, -0.05f));
    }
  }

  void Churn(int step, std::set<Collider*>& churned) {
    if (step % 3 == 1) {
      Collider* c = all_[std::size_t(Random::Range(0, int(all_.size())))];
      c->SetEnabled(!c->enabled());
      churned.insert(c);
      // A standing volume joins a moving group, or an adopted one stands alone again.
      SceneObject* s = statics_[std::size_t(Random::Range(3, int(statics_.size())))];
      SceneObject* body = groups_[std::size_t(Random::Range(0, int(groups_.size())))];
      s->transform()->SetParent(s->transform()->parent() ? nullptr : body->transform());
      churned.insert(s->GetComponent<Collider>());
    }
    if (step % 5 == 2) {
      // One volume is destroyed and a new one stands elsewhere.
      const std::size_t at = std::size_t(Random::Range(3, int(statics_.size())));
      doomed_.push_back(statics_[at]->GetComponent<Collider>());
      world_.Destroy(statics_[at]);
      statics_.erase(statics_.begin() + std::ptrdiff_t(at));
      AddStatic(false);
    }
  }

  // Pairs with a destroyed collider are forgotten without an exit.
  void ForgetDestroyed() {
    for (Collider* gone : doomed_) {
      std::erase(all_, gone);
      std::erase_if(balance_,
                    [&](const auto& e) { return e.first.first == gone || e.first.second == gone; });
    }
    doomed_.clear();
  }

  void CompareWithEveryPair(int step, const std::set<Collider*>& churned) {
    std::vector<WorldShape> shapes;
    std::vector<RigidBody*> owners;
    for (Collider* c : all_) {
      shapes.push_back(c->worldShape());
      owners.push_back(c->attachedRigidbody());
    }
    for (std::size_t i = 0; i < all_.size(); ++i)
      for (std::size_t j = 0; j < all_.size(); ++j) {
        if (i == j) continue;
        Collider* a = all_[i];
        Collider* b = all_[j];
        const bool counts = a->enabled() && b->enabled() && (a->isTrigger || b->isTrigger) &&
                            (owners[i] || owners[j]) && owners[i] != owners[j];
        if (!counts && (churned.count(a) || churned.count(b))) {
          balance_.erase({a, b});  // it stopped counting just now: forgotten without an exit
          continue;
        }
        const int expected = counts && ShapesOverlap(shapes[i], shapes[j]) ? 1 : 0;
        touchingSeen_ += expected;
        const auto it = balance_.find({a, b});
        const int got = it == balance_.end() ? 0 : it->second;
        ASSERT_EQ(got, expected) << "step " << step << ": " << a->TypeName() << " at "
                                 << a->transform()->position() << " and " << b->TypeName() << " at "
                                 << b->transform()->position();
      }
  }

  const Scene& scene_;
  engine::testing::TestWorld world_;
  std::vector<Mover> movers_;
  std::vector<Collider*> all_;
  std::vector<SceneObject*> statics_;
  // Bodies of groups: their objects hold no collider, so a volume handed to one is heard only
  // on its own object.
  std::vector<SceneObject*> groups_;
  std::vector<Collider*> doomed_;
  Balance balance_;
  Journal journal_;
  std::uint32_t made_ = 0;
  long touchingSeen_ = 0;
};

void MatchBruteForce(const Scene& scene, std::uint64_t journalHash) {
  SCOPED_TRACE(scene.name);
  BruteForceCheck check(scene);
  check.Run();
  EXPECT_EQ(check.journalHash(), journalHash) << std::hex << "0x" << check.journalHash();
}

TEST(TriggerPairs, MatchBruteForceWithMoversAmongStaticTriggers) {
  MatchBruteForce({"movers", 0, 120, 3, 0, 40, 0, false}, 0xae52368cf22dc2b5ull);
}

TEST(TriggerPairs, MatchBruteForceWithACrowdOnOneBody) {
  MatchBruteForce({"a moving crowd", 80, 40, 3, 0, 40, 0, false}, 0xa84447ccb83cb575ull);
  // With no non-trigger off the crowd, the moving crowd looks among the others' triggers.
  MatchBruteForce({"a moving crowd among triggers", 120, 20, 1, 0, 30, 0, false},
                  0xa35f9f907de119d5ull);
}

TEST(TriggerPairs, MatchBruteForceWithMenAmongAStandingCrowdOfVolumes) {
  MatchBruteForce({"men and shifting volumes", 0, 0, 1, 20, 90, 4, false}, 0x538f4912e8cc9545ull);
}

TEST(TriggerPairs, MatchBruteForceWithSolidsAmongAStandingCrowdAndChurn) {
  MatchBruteForce({"solids, men and churn", 0, 24, 2, 12, 90, 3, true}, 0xff5204fed2a2dbc5ull);
}

}  // namespace
}  // namespace engine::physics_test
