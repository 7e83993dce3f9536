// Trigger detection per physics step: N moving sphere colliders, each on a kinematic body and
// moved by setting its transform, among N/10 static box triggers (and, ours only, the game's
// cases: a crowd of trigger men on one body, and a few men on one body running along a track of
// N standing trigger volumes). Our PhysicsWorld against
// Bullet's btCollisionWorld (dbvt broadphase, default dispatcher) on the same layout; both report
// the pairs touching and the enter/exit changes they found.

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "crowd_layout.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace {

using crowd_bench::Layout;

void Report(benchmark::State& state, const Layout& layout, std::size_t colliders, double pairs,
            double changes) {
  state.counters["exact_pairs"] = double(layout.TouchingPairs());
  state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(colliders));
  state.counters["pairs"] = pairs;
  state.counters["changes/step"] = changes / double(state.iterations());
}

// A kinematic body of `count` trigger men (radius 0.4), man i at place(i) under it.
template <class Place>
engine::SceneObject* TriggerSquad(engine::World& world, const char* name, int count, Place place) {
  engine::SceneObject* body = world.CreateObject(name);
  body->AddComponent<engine::RigidBody>([](engine::RigidBody& b) { b.isKinematic = true; });
  for (int i = 0; i < count; ++i) {
    engine::SceneObject* man = world.CreateObject("Man", body->transform());
    man->transform()->SetLocalPosition(place(i));
    man->AddComponent<engine::SphereCollider>([](engine::SphereCollider& s) {
      s.radius = 0.4f;
      s.isTrigger = true;
    });
  }
  return body;
}

void Ours(benchmark::State& state) {
  Layout layout(int(state.range(0)));
  engine::World world;
  engine::PhysicsWorld& physics = world.AddSystem<engine::PhysicsWorld>();  // physics alone
  for (const engine::Vector3& p : layout.boxes) {
    engine::SceneObject* o = world.CreateObject("Trigger");
    o->transform()->SetPosition(p);
    o->AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) {
      b.size = engine::Vector3::one() * (2 * crowd_bench::kBoxHalf);
      b.isTrigger = true;
    });
  }
  std::vector<engine::Transform*> movers;
  for (const engine::Vector3& p : layout.spheres) {
    engine::SceneObject* o = world.CreateObject("Man");
    o->transform()->SetPosition(p);
    o->AddComponent<engine::RigidBody>([](engine::RigidBody& b) { b.isKinematic = true; });
    o->AddComponent<engine::SphereCollider>(
        [](engine::SphereCollider& s) { s.radius = crowd_bench::kSphereRadius; });
    movers.push_back(o->transform());
  }
  physics.FixedStep(world, crowd_bench::kStep);

  double changes = 0;
  for (auto _ : state) {
    layout.Advance();
    for (std::size_t i = 0; i < movers.size(); ++i) movers[i]->SetPosition(layout.spheres[i]);
    physics.FixedStep(world, crowd_bench::kStep);
    changes += double(physics.lastEnterCount() + physics.lastExitCount());
  }
  Report(state, layout, movers.size() + layout.boxes.size(), double(physics.pairCount()), changes);
}

// The game's crowd: N trigger spheres (radius 0.4) as children of one kinematic body, packed
// in a running formation that drifts as a whole through N/10 static box triggers. Pairs within
// the body never count; only the men at a box do.
void OursCrowd(benchmark::State& state) {
  const int n = int(state.range(0));
  Layout layout(n);
  engine::World world;
  engine::PhysicsWorld& physics = world.AddSystem<engine::PhysicsWorld>();  // physics alone
  for (const engine::Vector3& p : layout.boxes) {
    engine::SceneObject* o = world.CreateObject("Trigger");
    o->transform()->SetPosition(p);
    o->AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) {
      b.size = engine::Vector3::one() * (2 * crowd_bench::kBoxHalf);
      b.isTrigger = true;
    });
  }
  const int across = int(std::sqrt(float(n)));
  engine::SceneObject* body = TriggerSquad(world, "Player", n, [&](int i) {
    return engine::Vector3(float(i % across) * 0.5f, 0, float(i / across) * 0.5f);
  });
  physics.FixedStep(world, crowd_bench::kStep);

  double changes = 0;
  float x = 0;
  for (auto _ : state) {
    x += 0.1f;
    if (x > layout.side) x = 0;
    body->transform()->SetPosition({x, 0, x});
    physics.FixedStep(world, crowd_bench::kStep);
    changes += double(physics.lastEnterCount() + physics.lastExitCount());
  }
  state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(n));
  state.counters["pairs"] = double(physics.pairCount());
  state.counters["changes/step"] = changes / double(state.iterations());
}

// The game's track: N standing bodiless trigger boxes (gates, pick-ups, detectors) along a strip
// 10 wide, and a squad of 30 trigger men (radius 0.4) on one kinematic body running down it. The
// volumes keep their filing; only the men move.
void OursMenAlongATrack(benchmark::State& state) {
  const int n = int(state.range(0));
  const float length = float(n) * 0.5f;
  std::mt19937 rng(777);
  std::uniform_real_distribution<float> across(0, 10), along(0, length), size(0.5f, 3.0f);
  engine::World world;
  engine::PhysicsWorld& physics = world.AddSystem<engine::PhysicsWorld>();  // physics alone
  for (int i = 0; i < n; ++i) {
    engine::SceneObject* o = world.CreateObject("Volume");
    o->transform()->SetPosition({across(rng), 1, along(rng)});
    const engine::Vector3 extent(size(rng), size(rng), size(rng));
    o->AddComponent<engine::BoxCollider>([&](engine::BoxCollider& b) {
      b.size = extent;
      b.isTrigger = true;
    });
  }
  engine::SceneObject* squad = TriggerSquad(world, "Squad", 30, [](int i) {
    return engine::Vector3(float(i % 5) * 0.9f, 0.5f, -float(i / 5) * 0.9f);
  });
  physics.FixedStep(world, crowd_bench::kStep);

  double changes = 0;
  float z = 0;
  for (auto _ : state) {
    z += 0.2f;
    if (z > length) z = 0;
    squad->transform()->SetPosition({3, 0, z});
    physics.FixedStep(world, crowd_bench::kStep);
    changes += double(physics.lastEnterCount() + physics.lastExitCount());
  }
  state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(n + 30));
  state.counters["pairs"] = double(physics.pairCount());
  state.counters["changes/step"] = changes / double(state.iterations());
}

void Bullet(benchmark::State& state) {
  Layout layout(int(state.range(0)));
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &configuration);
  world.setForceUpdateAllAabbs(false);  // the static triggers keep their boxes

  btBoxShape box(btVector3(crowd_bench::kBoxHalf, crowd_bench::kBoxHalf, crowd_bench::kBoxHalf));
  btSphereShape sphere(crowd_bench::kSphereRadius);
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  const int triggerGroup = btBroadphaseProxy::SensorTrigger;
  const int moverGroup = btBroadphaseProxy::DefaultFilter;
  int index = 0;
  for (const engine::Vector3& p : layout.boxes) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(&box);
    o->getWorldTransform().setOrigin(btVector3(p.x, p.y, p.z));
    o->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                         btCollisionObject::CF_STATIC_OBJECT);
    o->setActivationState(ISLAND_SLEEPING);
    o->setUserIndex(index++);
    world.addCollisionObject(o.get(), triggerGroup, moverGroup);
    objects.push_back(std::move(o));
  }
  std::vector<btCollisionObject*> movers;
  for (const engine::Vector3& p : layout.spheres) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(&sphere);
    o->getWorldTransform().setOrigin(btVector3(p.x, p.y, p.z));
    o->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    o->setActivationState(DISABLE_DEACTIVATION);
    o->setUserIndex(index++);
    world.addCollisionObject(o.get(), moverGroup, triggerGroup);
    movers.push_back(o.get());
    objects.push_back(std::move(o));
  }

  // The touching pairs of a step, from the contact manifolds, sorted for comparison.
  std::vector<std::uint64_t> last, now;
  auto collect = [&] {
    now.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
      const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
      bool touching = false;
      for (int c = 0; c < manifold->getNumContacts() && !touching; ++c)
        touching = manifold->getContactPoint(c).getDistance() <= 0;
      if (!touching) continue;
      auto a = std::uint64_t(manifold->getBody0()->getUserIndex());
      auto b = std::uint64_t(manifold->getBody1()->getUserIndex());
      now.push_back(a < b ? (a << 32) | b : (b << 32) | a);
    }
    std::sort(now.begin(), now.end());
  };
  world.performDiscreteCollisionDetection();
  collect();
  last.swap(now);

  double changes = 0;
  for (auto _ : state) {
    layout.Advance();
    for (std::size_t i = 0; i < movers.size(); ++i) {
      const engine::Vector3& p = layout.spheres[i];
      movers[i]->getWorldTransform().setOrigin(btVector3(p.x, p.y, p.z));
    }
    world.performDiscreteCollisionDetection();
    collect();
    // Enters are in `now` but not `last`, exits the other way round.
    std::size_t i = 0, j = 0, diff = 0;
    while (i < now.size() || j < last.size()) {
      if (j == last.size() || (i < now.size() && now[i] < last[j])) {
        ++diff, ++i;
      } else if (i == now.size() || last[j] < now[i]) {
        ++diff, ++j;
      } else {
        ++i, ++j;
      }
    }
    changes += double(diff);
    last.swap(now);
  }
  Report(state, layout, objects.size(), double(last.size()), changes);
  for (auto& o : objects) world.removeCollisionObject(o.get());
}

}  // namespace

BENCHMARK(Ours)->Name("TriggerStep/Ours")->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(OursCrowd)
    ->Name("TriggerStep/OursCrowdOnOneBody")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(OursMenAlongATrack)
    ->Name("TriggerStep/OursMenAlongATrack")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Bullet)->Name("TriggerStep/Bullet")->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
