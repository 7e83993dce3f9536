// Many colliders moving at random over many steps: after every step the enter/exit events heard
// so far must leave exactly the pairs a brute-force test of every pair finds touching. The
// scenes cover what the broadphase treats apart: movers each on a body of their own, a crowd of
// triggers on one moving body, a standing crowd of volumes (filed once and kept between steps,
// a few of them shifting) met by men on one body or by solids, and churn: colliders switched
// off and on, destroyed and replaced, and handed to another body.

#include <cmath>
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

class Counter : public Behaviour {
 public:
  Balance* balance = nullptr;
  Collider* self = nullptr;
  void OnTriggerEnter(Collider* other) override { ++(*balance)[{self, other}]; }
  void OnTriggerExit(Collider* other) override { --(*balance)[{self, other}]; }
};

struct Mover {
  SceneObject* object;
  Vector3 velocity;
};

void MatchBruteForce(const Scene& scene) {
  SCOPED_TRACE(scene.name);
  engine::testing::TestWorld world;
  Random::InitState(7);
  std::vector<Mover> movers;
  std::vector<Collider*> all;
  std::vector<SceneObject*> statics;
  // Bodies of groups: their objects hold no collider, so a volume handed to one is heard only
  // on its own object.
  std::vector<SceneObject*> groups;
  Balance balance;

  auto listen = [&](SceneObject* o, Collider* c) {
    auto* counter = o->AddComponent<Counter>();
    counter->balance = &balance;
    counter->self = c;
    all.push_back(c);
    return c;
  };
  auto volume = [&](SceneObject* o, bool trigger, float scale) -> Collider* {
    if (Random::Range(0, 2)) return Sphere(o, Random::Range(0.2f, 1.0f) * scale, trigger);
    return Box(
        o,
        Vector3(Random::Range(0.3f, 2.0f), Random::Range(0.3f, 2.0f), Random::Range(0.3f, 2.0f)) *
            scale,
        trigger);
  };
  auto group = [&](const char* name, int count, float spread, bool withSolids) {
    SceneObject* body = Object(world, name, Random::insideUnitSphere() * 6.0f);
    body->transform()->SetRotation(Random::rotation());
    Kinematic(body);
    groups.push_back(body);
    movers.push_back({body, Random::insideUnitSphere() * 4.0f});
    for (int i = 0; i < count; ++i) {
      SceneObject* o = Object(world, "Member",
                              body->transform()->position() + Random::insideUnitSphere() * spread,
                              body->transform());
      listen(o, volume(o, !withSolids || i % 4 != 0, 1.0f));
    }
  };
  auto addStatic = [&](bool oversized) {
    SceneObject* o = Object(world, "Static", Random::insideUnitSphere() * 12.0f);
    o->transform()->SetRotation(Random::rotation());
    const float size = oversized ? 30.0f : Random::Range(0.5f, 3.0f);
    listen(o, Box(o, {size, size * 0.2f, size}, true));
    statics.push_back(o);
  };

  if (scene.crowd) group("Crowd", scene.crowd, 12.0f, true);
  if (scene.men) group("Men", scene.men, 2.0f, false);
  for (int i = 0; i < scene.movers; ++i) {
    SceneObject* o = Object(world, "Mover", Random::insideUnitSphere() * 12.0f);
    o->transform()->SetRotation(Random::rotation());
    Kinematic(o);
    listen(o, volume(o, i % scene.moverTriggerEvery == 0, 1.0f));
    movers.push_back({o, Random::insideUnitSphere() * 4.0f});
  }
  for (int i = 0; i < scene.statics; ++i) addStatic(i < 3);

  long touchingSeen = 0;
  std::vector<Collider*> doomed;
  for (int step = 0; step < 60; ++step) {
    for (Mover& m : movers) {
      Vector3 p = m.object->transform()->position() + m.velocity * 0.02f;
      for (int a = 0; a < 3; ++a)
        if (std::fabs(p[a]) > 12) m.velocity[a] = -m.velocity[a];
      m.object->transform()->SetPosition(p);
    }
    for (int i = 0; i < scene.shifting && i < int(statics.size()); ++i) {
      Transform* t = statics[statics.size() - 1 - std::size_t(i)]->transform();
      t->SetPosition(t->position() + Vector3(0.05f, 0, -0.05f));
    }
    std::set<Collider*> churned;
    if (scene.churn && step % 3 == 1) {
      Collider* c = all[std::size_t(Random::Range(0, int(all.size())))];
      c->SetEnabled(!c->enabled());
      churned.insert(c);
      // A standing volume joins a moving group, or an adopted one stands alone again.
      SceneObject* s = statics[std::size_t(Random::Range(3, int(statics.size())))];
      SceneObject* body = groups[std::size_t(Random::Range(0, int(groups.size())))];
      s->transform()->SetParent(s->transform()->parent() ? nullptr : body->transform());
      churned.insert(s->GetComponent<Collider>());
    }
    if (scene.churn && step % 5 == 2) {
      // One volume is destroyed and a new one stands elsewhere.
      const std::size_t at = std::size_t(Random::Range(3, int(statics.size())));
      doomed.push_back(statics[at]->GetComponent<Collider>());
      world.Destroy(statics[at]);
      statics.erase(statics.begin() + std::ptrdiff_t(at));
      addStatic(false);
    }
    StepPhysics(world);
    // Pairs with a destroyed collider are forgotten without an exit.
    for (Collider* gone : doomed) {
      std::erase(all, gone);
      std::erase_if(balance,
                    [&](const auto& e) { return e.first.first == gone || e.first.second == gone; });
    }
    doomed.clear();

    std::vector<WorldShape> shapes;
    std::vector<RigidBody*> owners;
    for (Collider* c : all) {
      shapes.push_back(c->worldShape());
      owners.push_back(c->attachedRigidbody());
    }
    for (std::size_t i = 0; i < all.size(); ++i)
      for (std::size_t j = 0; j < all.size(); ++j) {
        if (i == j) continue;
        Collider* a = all[i];
        Collider* b = all[j];
        const bool counts = a->enabled() && b->enabled() && (a->isTrigger || b->isTrigger) &&
                            (owners[i] || owners[j]) && owners[i] != owners[j];
        if (!counts && (churned.count(a) || churned.count(b))) {
          balance.erase({a, b});  // it stopped counting just now: forgotten without an exit
          continue;
        }
        const int expected = counts && ShapesOverlap(shapes[i], shapes[j]) ? 1 : 0;
        touchingSeen += expected;
        const auto it = balance.find({a, b});
        const int got = it == balance.end() ? 0 : it->second;
        ASSERT_EQ(got, expected) << "step " << step << ": " << a->TypeName() << " at "
                                 << a->transform()->position() << " and " << b->TypeName() << " at "
                                 << b->transform()->position();
      }
  }
  EXPECT_GT(touchingSeen, 200) << "the scene must keep pairs touching";
}

TEST(TriggerPairs, MatchBruteForceWithMoversAmongStaticTriggers) {
  MatchBruteForce({"movers", 0, 120, 3, 0, 40, 0, false});
}

TEST(TriggerPairs, MatchBruteForceWithACrowdOnOneBody) {
  MatchBruteForce({"a moving crowd", 80, 40, 3, 0, 40, 0, false});
  // With no non-trigger off the crowd, the moving crowd looks among the others' triggers.
  MatchBruteForce({"a moving crowd among triggers", 120, 20, 1, 0, 30, 0, false});
}

TEST(TriggerPairs, MatchBruteForceWithMenAmongAStandingCrowdOfVolumes) {
  MatchBruteForce({"men and shifting volumes", 0, 0, 1, 20, 90, 4, false});
}

TEST(TriggerPairs, MatchBruteForceWithSolidsAmongAStandingCrowdAndChurn) {
  MatchBruteForce({"solids, men and churn", 0, 24, 2, 12, 90, 3, true});
}

}  // namespace
}  // namespace engine::physics_test
