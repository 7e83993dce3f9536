#include "game/sound/sfx.h"

#include <cstdint>

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"

namespace crowdpull {
namespace {

struct Mix {
  std::string_view name;
  float level;      // volume in the mix
  float variation;  // ± share of pitch drawn per play
  float minGap;     // seconds of game time before the same sound is heard again
};

// In the order of Sfx.
constexpr std::array<Mix, kAllSfx.size()> kMix{{
    {"pop", 0.6f, 0.06f, 0.05f},
    {"whoosh", 0.55f, 0.04f, 0.3f},
    {"thud", 0.8f, 0.08f, 0.06f},
    {"step", 0.7f, 0.05f, 0.06f},
    {"tap_bad", 0.7f, 0, 0},
    {"tap_good", 0.7f, 0, 0},
    {"tap_great", 0.75f, 0, 0},
    {"creak", 0.5f, 0.07f, 0.05f},
    {"fall", 0.28f, 0.1f, 0.12f},
    {"cheer", 0.9f, 0, 0},
    {"sting", 0.55f, 0, 0},
    {"click", 0.5f, 0.03f, 0},
}};

// What the sound effects remember in a world: the pitch variation's own sequence (so sound never
// draws from the game's) and when each sound last started.
struct SfxMemory {
  std::uint32_t jitter = 0x2545f491u;
  std::array<double, kAllSfx.size()> lastAt = [] {
    std::array<double, kAllSfx.size()> at{};
    at.fill(-1e9);
    return at;
  }();
};

float Jitter(SfxMemory& memory) {
  memory.jitter = memory.jitter * 1664525u + 1013904223u;
  return float(memory.jitter >> 8) / float(1u << 24) * 2 - 1;  // [-1, 1)
}

bool TooSoon(Sfx sfx, engine::World& world, SfxMemory& memory) {
  const double now = world.time().time;
  double& last = memory.lastAt[size_t(sfx)];
  if (now < last) last = -1e9;  // a new scene's clock
  if (now - last < kMix[size_t(sfx)].minGap) return true;
  last = now;
  return false;
}

}  // namespace

std::string_view SfxName(Sfx sfx) { return kMix[size_t(sfx)].name; }

float SfxLevel(Sfx sfx) { return kMix[size_t(sfx)].level; }

void PlaySfx(Sfx sfx, float volume, float pitch) {
  engine::World* world = engine::World::CurrentOrNull();
  engine::AudioSystem* audio = world ? engine::AudioSystem::Of(*world) : nullptr;
  if (!audio) return;
  SfxMemory& memory = world->ctx<SfxMemory>();
  if (TooSoon(sfx, *world, memory)) return;
  const Mix& mix = kMix[size_t(sfx)];
  audio->PlayOneShot(mix.name, mix.level * volume, pitch * (1 + mix.variation * Jitter(memory)));
}

}  // namespace crowdpull
