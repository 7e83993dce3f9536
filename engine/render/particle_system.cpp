/*
 * Keeps a fixed pool of particles, spawns bursts into it and ages them by frame time. EmitAt fills
 * slots using the private random sequence, Simulate moves or retires them, and SizeOf, ColorOf and
 * bounds read the result. These share pool_ and alive_, which must equal the number of slots
 * marked alive, because Simulate and bounds return early when it is zero.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

ParticleSystem::ParticleSystem() {
  shadowCastingMode = ShadowCastingMode::Off;
  drawsParticles_ = true;
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::OnAddedToObject() {
  Renderer::OnAddedToObject();
  particleListing_.Join(this);
}

float ParticleSystem::Next01() {
  if (!seeded_) {
    // Xorshift never leaves a zero state, so a zero seed is replaced by a nonzero constant.
    state_ = seed ? seed : 0x9e3779b9u;
    seeded_ = true;
  }
  // xorshift32: small, fast and the system's own.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216, still below
  // 1.
  return float(state_ >> 8) * (1.0f / 16777216.0f);
}

Vector3 ParticleSystem::RandomInCone() {
  const Vector3 axis = direction.sqrMagnitude() > 1e-12f ? direction.normalized() : Vector3::up();
  // Uniform over the cap of the unit sphere within `spread` of the axis.
  const float cosMax = std::cos(std::clamp(spread, 0.0f, 180.0f) * mathf::kDeg2Rad);
  // Equal steps in height cover equal areas of a sphere, so a uniform z gives an even spread. At
  // 45 degrees z runs from 1 down to about 0.707; at 0 it stays 1 and the result is the axis.
  const float z = 1.0f - Next01() * (1.0f - cosMax);
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  const float phi = Next01() * 2.0f * mathf::kPi;
  // Crossing with a nearly parallel vector would give almost zero length, so a steep axis uses
  // right instead of up.
  const Vector3 helper = std::fabs(axis.y) < 0.9f ? Vector3::up() : Vector3::right();
  const Vector3 u = Vector3::Cross(helper, axis).normalized();
  const Vector3 v = Vector3::Cross(axis, u);
  return u * (r * std::cos(phi)) + v * (r * std::sin(phi)) + axis * z;
}

void ParticleSystem::Reserve() {
  // Once the pool exists, later changes to maxParticles have no effect. The minimum of one slot
  // guarantees EmitAt finds something to fill.
  if (!pool_.empty()) return;
  pool_.resize(size_t(std::max(1, maxParticles)));
}

void ParticleSystem::Clear() {
  for (Particle& p : pool_) p.alive = false;
  alive_ = 0;
}

void ParticleSystem::Emit(int count) {
  if (gameObject()) EmitAt(transform()->position(), count);
}

void ParticleSystem::EmitAt(const Vector3& position, int count) {
  World* world = World::CurrentOrNull();
  if (count <= 0 || !world || !world->presenting()) return;
  Reserve();
  for (int i = 0; i < count; ++i) {
    // A free slot, or else the particle nearest the end of its life.
    Particle* slot = nullptr;
    float mostUsed = -1;
    for (Particle& p : pool_) {
      if (!p.alive) {
        slot = &p;
        break;
      }
      // Compares the share of life used, not age: 0.2 s of 0.25 (0.8) is replaced before 0.5 s of
      // 1 (0.5).
      const float used = p.age / std::max(p.life, 1e-6f);
      if (used > mostUsed) {
        mostUsed = used;
        slot = &p;
      }
    }
    // A particle taken over is already counted, so only a free slot raises the count.
    if (!slot->alive) ++alive_;
    Particle& p = *slot;
    p = Particle{};
    p.alive = true;
    // The floor keeps life above zero for the divisions in SizeOf and ColorOf.
    p.life = std::max(1e-3f, lifetime * (1.0f - lifetimeJitter * Next01()));
    const Vector3 dir = RandomInCone();
    p.velocity = dir * (speed * (1.0f - speedJitter * Next01()));
    p.position = position;
    if (emitRadius > 0) {
      const Vector3 offset{Next01() * 2 - 1, Next01() * 2 - 1, Next01() * 2 - 1};
      p.position += offset * emitRadius;
    }
    p.size = 0.75f + 0.5f * Next01();
    // With three colours, 0.5 gives 1.5 and so index 1; the min guards against the float product
    // rounding up to the palette size.
    p.color = palette.empty()
                  ? Color::white()
                  : palette[std::min(palette.size() - 1, size_t(Next01() * float(palette.size())))];
    p.spinAxis = Vector3{Next01() * 2 - 1, Next01() * 2 - 1, Next01() * 2 - 1};
    if (p.spinAxis.sqrMagnitude() < 1e-6f) p.spinAxis = Vector3::up();
    p.spinAxis.Normalize();
    p.spinSpeed = maxSpin * (Next01() * 2 - 1);
    p.rotation = Quaternion::AngleAxis(Next01() * 360, p.spinAxis);
  }
}

float ParticleSystem::SizeOf(const Particle& p) const {
  const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
  return p.size * (startSize + (endSize - startSize) * t);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
  return Color::LerpUnclamped(startColor, endColor, t) * p.color;
}

void ParticleSystem::Simulate(float dt) {
  if (alive_ == 0 || dt <= 0) return;
  // Drag 2 over 0.1 s keeps 0.8 of the velocity; the clamp makes a very long step stop the
  // particle instead of reversing it.
  const float keep = std::clamp(1.0f - drag * dt, 0.0f, 1.0f);
  for (Particle& p : pool_) {
    if (!p.alive) continue;
    p.age += dt;
    if (p.age >= p.life) {
      p.alive = false;
      --alive_;
      continue;
    }
    p.velocity.y -= gravity * dt;
    p.velocity *= keep;
    p.position += p.velocity * dt;
    if (p.spinSpeed != 0)
      p.rotation = Quaternion::AngleAxis(p.spinSpeed * dt, p.spinAxis) * p.rotation;
  }
}

Bounds ParticleSystem::bounds() const {
  const Vector3 origin = gameObject() ? transform()->position() : Vector3();
  if (alive_ == 0) return Bounds(origin, {});
  bool first = true;
  Bounds b;
  float biggest = 0;
  for (const Particle& p : pool_) {
    if (!p.alive) continue;
    // Starting from the first live particle keeps the default box from stretching the result.
    if (first) b = Bounds(p.position, {});
    b.Encapsulate(p.position);
    first = false;
    biggest = std::max(biggest, SizeOf(p));
  }
  const Bounds shape = mesh ? mesh->bounds() : Bounds({}, Vector3::one());
  b.Expand(biggest * 2 * shape.extents.magnitude());
  return b;
}

void ParticleUpdate::Render(World& world) {
  const float dt = world.time().deltaTime;
  for (ParticleSystem* p : world.registry<ParticleSystem>().all()) p->Simulate(dt);
}

}  // namespace engine
