#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

#include "content/sounds/sound_bank.h"
#include "content/sounds/sound_recipes.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "game/sound/sfx.h"

namespace crowdpull {
namespace {

using content::kSoundRate;
using content::SynthesiseSfx;

// Every sound the game plays has a clip under its name, made the same way every time.
TEST(GameSounds, EachSoundHasItsClipAndTheSameRateGivesTheSameSamples) {
  engine::World world;
  world.AddSystem<engine::AudioSystem>();
  content::RegisterSounds(world);
  for (Sfx sfx : kAllSfx) {
    SCOPED_TRACE(std::string(SfxName(sfx)));
    const engine::ClipRef clip = world.GetSystem<engine::AudioSystem>()->FindClip(SfxName(sfx));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), SynthesiseSfx(sfx));
    EXPECT_EQ(SynthesiseSfx(sfx, 22050).size(), clip->samples().size() / 2);
  }
}

// FNV-1a over the bit patterns of the samples.
std::uint64_t Fingerprint(const std::vector<float>& samples) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (float v : samples) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 4; ++i) h = (h ^ ((bits >> (8 * i)) & 0xffu)) * 0x100000001b3ull;
  }
  return h;
}

// The clips the game ships, sample for sample: making them later, or elsewhere, changes no bit.
TEST(GameSounds, ClipsKeepTheirSamples) {
  struct Pinned {
    Sfx sfx;
    std::uint64_t fingerprint;
  };
  const Pinned kPinned[] = {
      {Sfx::Pop, 0x91c78d8b7fa3e2f5ull},      {Sfx::Whoosh, 0x63cb36c0482e44acull},
      {Sfx::Thud, 0x4c7e8144f3a8bf4cull},     {Sfx::Step, 0x71903341aa3f4989ull},
      {Sfx::TapBad, 0xc0ea5a953e6a8820ull},   {Sfx::TapGood, 0x4ac167b0f017e5d4ull},
      {Sfx::TapGreat, 0xad6d930cf976a8d2ull}, {Sfx::Creak, 0xd62a87919039ddd2ull},
      {Sfx::Fall, 0x74b1e7c1cf75b61aull},     {Sfx::Cheer, 0xad0c788cfe45c40full},
      {Sfx::Sting, 0x9533773590037cc5ull},    {Sfx::Click, 0x3cd88ae195c0ba32ull}};
  for (const Pinned& p : kPinned) {
    SCOPED_TRACE(std::string(SfxName(p.sfx)));
    const std::vector<float>& samples = content::GameSounds()[size_t(p.sfx)]->samples();
    EXPECT_EQ(Fingerprint(samples), p.fingerprint);
  }
}

// Short, clearly audible, below clipping with headroom for a few at once, no offset, and no
// click where they start and stop.
TEST(GameSounds, EveryClipIsShortAudibleAndClean) {
  for (Sfx sfx : kAllSfx) {
    SCOPED_TRACE(std::string(SfxName(sfx)));
    const std::vector<float> s = SynthesiseSfx(sfx);
    const float seconds = float(s.size()) / kSoundRate;
    EXPECT_GE(seconds, 0.04f);
    EXPECT_LE(seconds, 1.5f);
    float peak = 0;
    double sum = 0, squares = 0;
    for (float v : s) {
      peak = std::fmax(peak, std::fabs(v));
      sum += v;
      squares += double(v) * v;
    }
    EXPECT_LE(peak, 0.8f);
    EXPECT_GE(std::sqrt(squares / double(s.size())), 0.03);  // above -30 dBFS
    EXPECT_LT(std::fabs(sum / double(s.size())), 0.01);
    EXPECT_LT(std::fabs(s.front()), 1e-3f);
    EXPECT_LT(std::fabs(s.back()), 1e-3f);
  }
}

// The power-weighted mean frequency of the first 2048 samples.
double Centroid(const std::vector<float>& s) {
  constexpr int kN = 2048;
  double weighted = 0, total = 0;
  for (int k = 1; k < kN / 2; ++k) {
    double re = 0, im = 0;
    for (int n = 0; n < kN; ++n) {
      const double a = 2 * std::numbers::pi * k * n / kN;
      re += s[size_t(n)] * std::cos(a);
      im -= s[size_t(n)] * std::sin(a);
    }
    const double power = re * re + im * im;
    weighted += power * k * kSoundRate / kN;
    total += power;
  }
  return weighted / total;
}

TEST(GameSounds, BetterTapsSoundBrighter) {
  const double bad = Centroid(SynthesiseSfx(Sfx::TapBad));
  const double good = Centroid(SynthesiseSfx(Sfx::TapGood));
  const double great = Centroid(SynthesiseSfx(Sfx::TapGreat));
  EXPECT_LT(bad * 1.2, good);
  EXPECT_LT(good * 1.2, great);
}

}  // namespace
}  // namespace crowdpull
