#pragma once
// ParticleSystem: short-lived bits (sparks, confetti, splashes) drawn as copies of one small mesh.
//
// Its particles live in a pool made once at `maxParticles` slots: Emit wakes free slots, and when
// every slot is busy it takes over the oldest particles, so a burst never allocates and never
// grows the pool. Each frame, after LateUpdate, the particle system moves every system's
// particles in game time (velocity, gravity, drag, spin) and fades their size and colour from
// start to end over their life. The GL renderer draws each live particle as an instance of
// `mesh` in the system's material: all particles of one mesh and material share one instanced
// draw. Particles live in world space, so a moving emitter leaves its burst behind.
//
// Like trails, particles are only ever seen: Emit does nothing while the world is not presenting
// (a headless run), and a particle's randomness comes from the system's own sequence (`seed`),
// never from the game's random sequence, so bursts never change how a run plays.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/system.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"

namespace engine {

class ParticleSystem final : public Renderer {
 public:
  struct Particle {
    Vector3 position, velocity;
    Quaternion rotation = Quaternion::identity();
    Vector3 spinAxis{0, 1, 0};
    float spinSpeed = 0;  // degrees per second
    float age = 0, life = 1;
    float size = 1;  // the start size of this particle
    Color color = Color::white();
    bool alive = false;
  };

  ParticleSystem();
  ~ParticleSystem() override;

  int maxParticles = 64;         // pool size; fixed at the first emit (or by Reserve)
  std::shared_ptr<Mesh> mesh;    // what each particle draws (null: nothing drawn)
  float lifetime = 1;            // seconds
  float lifetimeJitter = 0.25f;  // share of the lifetime taken off at random
  float speed = 4;               // units per second at emission
  float speedJitter = 0.5f;      // share of the speed taken off at random
  Vector3 direction{0, 1, 0};    // world-space axis of the emission cone
  float spread = 45;             // half angle of the cone, degrees
  float emitRadius = 0;          // particles start anywhere within this distance of the point
  float gravity = 9.81f;         // units per second squared, downwards
  float drag = 0;                // share of the velocity lost per second
  float startSize = 0.2f, endSize = 0;
  Color startColor = Color::white();
  Color endColor{1, 1, 1, 0};
  // When not empty, each particle takes one of these colours at random, multiplied by the
  // start-to-end colour (confetti).
  std::vector<Color> palette;
  float maxSpin = 360;  // degrees per second, a random share of it about a random axis
  uint32_t seed = 1;    // the system's own random sequence

  // Wakes `count` particles at the object's position / at `position`.
  void Emit(int count);
  void EmitAt(const Vector3& position, int count);
  // Makes the pool now (Emit makes it on first use).
  void Reserve();
  // Every particle dies.
  void Clear();

  int particleCount() const { return alive_; }
  const std::vector<Particle>& particles() const { return pool_; }
  // Size and colour of a particle now (start to end over its life).
  float SizeOf(const Particle& p) const;
  Color ColorOf(const Particle& p) const;

  // Ages and moves the particles by `dt` seconds; called by the particle update once a frame.
  void Simulate(float dt);

  std::shared_ptr<Mesh> drawnMesh() const override { return mesh; }
  // A world-space box around every live particle.
  Bounds bounds() const override;

 protected:
  void OnAddedToObject() override;

 private:
  float Next01();  // the system's own sequence, in [0, 1)
  Vector3 RandomInCone();
  std::vector<Particle> pool_;
  int alive_ = 0;
  uint32_t state_ = 0;
  bool seeded_ = false;
  Listing<ParticleSystem> particleListing_;  // in its world's particle registry
};

// Moves the particles of every system of the world once a frame (Render hook, after LateUpdate).
class ParticleUpdate final : public EngineSystem {
 public:
  void Render(World& world) override;
};

}  // namespace engine
