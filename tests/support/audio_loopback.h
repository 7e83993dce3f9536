#pragma once
// Listening to a world in tests: its audio system plays into a mono loopback device (OpenAL
// Soft's ALC_SOFT_loopback), and Render hands out what a speaker would have played. Also clips
// made of plain waves, for checking what comes out.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/openal_backend.h"
#include "engine/core/world.h"

namespace engine::testing {

constexpr int kRate = 48000;

inline ClipRef SineClip(std::string name, float hz, float seconds, float amplitude = 0.5f) {
  std::vector<float> s(size_t(seconds * kRate));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = amplitude * std::sin(6.2831853f * hz * float(i) / kRate);
  return std::make_shared<AudioClip>(std::move(name), kRate, std::move(s));
}

// Gives `world`'s audio system a loopback device (for as long as the world keeps it).
class LoopbackEar {
 public:
  explicit LoopbackEar(World& world) {
    AudioSystem* audio = AudioSystem::Of(world);
    if (!audio) return;
    auto backend = OpenAlBackend::OpenLoopback(kRate, 1);
    if (!backend) return;
    device_ = backend.get();
    audio->SetBackend(std::move(backend));
  }
  bool ready() const { return device_ != nullptr; }
  std::vector<float> Render(int frames) {
    std::vector<float> out(size_t(frames), 0.0f);
    device_->Render(out.data(), frames);
    return out;
  }

 private:
  OpenAlBackend* device_ = nullptr;
};

// A bare world with an audio system that plays into a loopback device.
class LoopbackWorld {
 public:
  LoopbackWorld() : ear_((world.AddSystem<AudioSystem>(), world)) {}
  bool ready() const { return ear_.ready(); }
  AudioSystem& audio() { return world.System<AudioSystem>(); }
  std::vector<float> Render(int frames) { return ear_.Render(frames); }

  World world;

 private:
  LoopbackEar ear_;
};

#define REQUIRE_LOOPBACK(w) \
  if (!(w).ready()) GTEST_SKIP() << "OpenAL has no loopback device here"

// The sample of a clip as the device holds it (16 bits).
inline float Quantised(float s) { return float(std::lround(s * 32767.0f)) / 32767.0f; }

// The largest absolute sample from `from` on.
inline float PeakOf(const std::vector<float>& v, size_t from = 0) {
  float p = 0;
  for (size_t i = from; i < v.size(); ++i) p = std::fmax(p, std::fabs(v[i]));
  return p;
}

}  // namespace engine::testing
