#include <gtest/gtest.h>

#include <cmath>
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
