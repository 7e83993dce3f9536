#pragma once
// A world whose audio system plays into a mono loopback device, rendered on request, and clips
// made of plain waves for checking what comes out.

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

class LoopbackWorld {
 public:
  LoopbackWorld() {
    std::string why;
    auto backend = OpenAlBackend::OpenLoopback(kRate, 1, &why);
    if (!backend) return;
    device_ = backend.get();
    world.System<AudioSystem>().SetBackend(std::move(backend));
  }
  bool ready() const { return device_ != nullptr; }
  AudioSystem& audio() { return world.System<AudioSystem>(); }
  std::vector<float> Render(int frames) {
    std::vector<float> out(size_t(frames), 0.0f);
    device_->Render(out.data(), frames);
    return out;
  }

  World world;

 private:
  OpenAlBackend* device_ = nullptr;
};

#define REQUIRE_LOOPBACK(w) \
  if (!(w).ready()) GTEST_SKIP() << "OpenAL has no loopback device here"

// The sample of a 16-bit clip as the device holds it.
inline float Quantised(float s) { return float(std::lround(s * 32767.0f)) / 32767.0f; }

}  // namespace engine::testing
